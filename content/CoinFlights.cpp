/*
 * Polls the finish capsules and flies a few reused coin images from each new burst to a target on
 * screen. Once the level runs, OnFrame gathers the capsules, then in each frame throws coins for
 * those newly exploded and moves the coins in flight. `capsules_` pairs with `burst_` by index,
 * and `coins` with `flights_`, so each pair must keep equal lengths. `next_` walks round the coins
 * to pick the one to throw next.
 */
#include "content/CoinFlights.h"

#include <algorithm>
#include <cmath>

#include "content/RunningLevel.h"
#include "economy/FinishCapsule.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenRect.h"

namespace Korvane::Content {

namespace {
constexpr float kScatter = 90.0f;     // canvas units
constexpr float kCapsuleLift = 1.0f;  // units above the capsule's base
constexpr float kStartScale = 1.2f;
constexpr float kEndScale = 0.7f;
}  // namespace

void CoinFlights::OnStart() {
  // Sized here once, so `coins` must be filled before the start and keep its length afterwards.
  flights_.assign(coins.size(), {});
  for (const auto& coin : coins) {
    if (platform::UiImage* image = coin.Get()) {
      image->Owner().SetActive(false);
    }
  }
}

int CoinFlights::Flying() const {
  return static_cast<int>(std::count_if(flights_.begin(), flights_.end(),
                                        [](const Flight& flight) { return flight.age >= 0.0f; }));
}

void CoinFlights::OnFrame() {
  if (!roomMade_) {
    MakeRoom();
  }
  if (!gathered_ && LevelIsRunning()) {
    Gather();
  }
  for (std::size_t i = 0; i < capsules_.size(); ++i) {
    const FinishCapsule* capsule = capsules_[i].Get();
    if (burst_[i] || capsule == nullptr || !capsule->IsExploded()) {
      continue;
    }
    // Marked before the throw, so a capsule gets one try even if Throw returns early for want of a
    // camera or canvas.
    burst_[i] = true;
    Throw(*capsule);
  }
  // Runs after the throws, so a coin just switched on is placed and scaled in the same frame
  // instead of showing where its last flight ended. Unscaled time keeps coins moving at full speed
  // while game time is slowed.
  Fly(GetWorld().Time().unscaledFrameTime);
}

void CoinFlights::MakeRoom() {
  roomMade_ = true;
  std::size_t capsules = 0;
  GetWorld().ForEachComponentInScene<FinishCapsule>(platform::Search::IncludeInactive,
                                                    [&capsules](FinishCapsule&) { ++capsules; });
  // With the space reserved, Gather's additions need no reallocation during the run, unless more
  // capsules have appeared since.
  capsules_.reserve(capsules);
  burst_.reserve(capsules);
}

void CoinFlights::Gather() {
  gathered_ = true;
  GetWorld().ForEachComponentInScene<FinishCapsule>(platform::Search::IncludeInactive,
                                                    [this](FinishCapsule& capsule) {
                                                      capsules_.emplace_back(capsule);
                                                      // A capsule that has already exploded counts as done
                                                      // and throws no coins.
                                                      burst_.push_back(capsule.IsExploded());
                                                    });
}

void CoinFlights::Throw(const FinishCapsule& capsule) {
  const platform::Camera* camera = platform::Camera::Main(GetWorld());
  const platform::UiCanvas* screen = canvas.Get();
  if (camera == nullptr || screen == nullptr || flights_.empty()) {
    return;
  }
  const platform::Vec3 at = camera->WorldToScreen(capsule.Owner().transform.Position() +
                                                  platform::Vec3{0, kCapsuleLift, 0});
  if (at.z <= 0.0f) {
    return;  // behind the camera: nothing to throw from
  }
  for (int i = 0; i < coinsPerBurst; ++i) {
    Flight& flight = flights_[next_];
    const float angle = 2.4f * static_cast<float>(next_);  // a fixed spread, coin after coin
    // Overwrites the coin's flight even if it is still in the air. The absolute sine keeps the
    // scatter from pointing down: coin 0 goes straight right, coin 1 (2.4 radians) up and to the
    // left. The distance is in pixels, 180 at a scale factor of 2.
    flight = {.from = {at.x, at.y},
              .scatter = kScatter * screen->ScaleFactor() *
                         platform::Vec2{std::cos(angle), std::abs(std::sin(angle))},
              .age = 0.0f};
    if (platform::UiImage* image = coins[next_].Get()) {
      image->Owner().SetActive(true);
    }
    next_ = (next_ + 1) % flights_.size();
  }
}

platform::Vec2 CoinFlights::TargetPixels() const {
  for (const auto& target : targets) {
    if (const platform::SceneObject* object = target.Get();
        object != nullptr && object->IsActiveInHierarchy()) {
      const platform::Vec3 at = object->transform.Position();
      return {at.x, at.y};
    }
  }
  // With no target active, coins head for the screen's bottom left corner.
  return {0.0f, 0.0f};
}

void CoinFlights::Fly(float step) {
  const platform::UiCanvas* screen = canvas.Get();
  const float scale =
      screen != nullptr && screen->ScaleFactor() > 0.0f ? screen->ScaleFactor() : 1.0f;
  // Looked up each frame, so coins already in the air turn to the new target when the HUD goes
  // away.
  const platform::Vec2 to = TargetPixels();
  for (std::size_t i = 0; i < flights_.size(); ++i) {
    Flight& flight = flights_[i];
    platform::UiImage* image = coins[i].Get();
    if (flight.age < 0.0f || image == nullptr) {
      continue;
    }
    flight.age += step;
    const float t = std::min(flight.age / seconds, 1.0f);
    if (t >= 1.0f) {
      flight.age = -1.0f;
      image->Owner().SetActive(false);
      continue;
    }
    // Out to the scatter first, then pulled in faster and faster.
    const float out = std::sin(t * 3.14159265f) * (1.0f - t);
    // At t = 0.5 `in` is 0.25 and `out` is 0.5: a quarter of the way to the target plus half the
    // scatter. `out` is 0 at both ends, so the scatter shifts neither start nor arrival.
    const float in = t * t;
    const platform::Vec2 pixels = flight.from + (to - flight.from) * in + flight.scatter * out;
    if (platform::ScreenRect* rect = image->Rect()) {
      // Anchored positions are in canvas units: 300 pixels at a scale of 1.5 become 200.
      rect->SetAnchoredPosition(pixels / scale);
    }
    image->Owner().transform.SetLocalScale(
        platform::Vec3(kStartScale + (kEndScale - kStartScale) * t));
  }
}

}  // namespace Korvane::Content

/*
 * Watches for the runner entering its Stop state, then plays the cheer and throws the pieces up
 * from the lower corners, moving them as UI images until `seconds` have passed and hiding them
 * again. Pieces and flights_ are matched by index, and age_ is the clock of the whole burst.
 */
#include "content/FinishCelebration.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

namespace {
// Canvas units and seconds: the burst's speeds, the fall's pull and the air's drag.
constexpr float kGravity = -2000.0f;
constexpr float kDrag = 0.9f;
constexpr float kLeastRise = 2200.0f;
constexpr float kMostRise = 3300.0f;
constexpr float kSpread = 700.0f;
// The flights are worked out on a screen this wide and stretched to the real one.
constexpr float kReferenceWidth = 1080.0f;
}  // namespace

void FinishCelebration::OnStart() {
  flights_.reserve(pieces.size());
  for (const auto& piece : pieces) {
    if (platform::UiImage* image = piece.Get()) {
      image->Owner().SetActive(false);
    }
  }
}

void FinishCelebration::OnFrame() {
  const auto* runner = PlayerController::PlayerControllerSM::instance.Get();
  const bool stopped = runner != nullptr && runner->CurrentStateName() == "Stop";
  // Fires on entering Stop, not on each frame spent there; leaving and entering it again starts a
  // new burst.
  if (stopped && !stopped_) {
    Celebrate();
  }
  stopped_ = stopped;
  if (Celebrating()) {
    // Unscaled time keeps the pieces flying even if the game is slowed or paused through its time
    // scale.
    Fly(GetWorld().Time().unscaledFrameTime);
  }
}

float FinishCelebration::Random01() {
  random_ = random_ * 1664525u + 1013904223u;
  return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

void FinishCelebration::Celebrate() {
  if (platform::FeedbackPlayer* player = cheer.Get()) {
    player->Play();
  }
  age_ = 0.0f;
  flights_.clear();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // From the two lower corners, thrown up and inward.
    const bool left = i % 2 == 0;
    const float side = left ? 1.0f : -1.0f;
    // Sideways speed lies between 210 and 910, and turning between -700 and 700 degrees a second.
    // A piece without an image still gets a flight, which keeps the indices matched.
    flights_.push_back({.at = {left ? 0.0f : kReferenceWidth, 0.0f},
                        .velocity = {side * kSpread * (0.3f + Random01()),
                                     kLeastRise + (kMostRise - kLeastRise) * Random01()},
                        .spin = 360.0f * Random01(),
                        .turn = (Random01() - 0.5f) * 1400.0f});
    if (platform::UiImage* image = pieces[i].Get()) {
      image->Owner().SetActive(true);
    }
  }
  Fly(0.0f);
}

void FinishCelebration::Fly(float step) {
  age_ += step;
  const bool over = age_ >= seconds;
  // Full until the last half second; with 0.2 seconds left it is 0.4.
  const float fade = std::clamp((seconds - age_) / 0.5f, 0.0f, 1.0f);
  for (std::size_t i = 0; i < pieces.size() && i < flights_.size(); ++i) {
    platform::UiImage* image = pieces[i].Get();
    if (image == nullptr) {
      continue;
    }
    if (over) {
      image->Owner().SetActive(false);
      continue;
    }
    Flight& flight = flights_[i];
    flight.velocity.y += kGravity * step;
    // Exponential drag depends on elapsed time alone, so two short steps slow a piece as much as
    // one long one, and a long frame cannot reverse its direction.
    flight.velocity *= std::exp(-kDrag * step);
    flight.at += flight.velocity * step;
    flight.spin += flight.turn * step;
    if (platform::ScreenRect* rect = image->Rect()) {
      const platform::Vec2 canvas = rect->ParentRect().Size();
      // Only x is stretched: on a canvas 1440 wide it grows by 4/3, so the right-hand pieces start
      // at the real edge. A canvas with no width yet uses 1.
      const float across = canvas.x > 0.0f ? canvas.x / kReferenceWidth : 1.0f;
      rect->SetAnchoredPosition({flight.at.x * across, flight.at.y});
    }
    image->Owner().transform.SetLocalEuler({0.0f, 0.0f, flight.spin});
    image->color.a = fade;
  }
  if (over) {
    age_ = -1.0f;
  }
}

}  // namespace Korvane::Content

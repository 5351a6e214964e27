#include "app/bots/PlayerBot.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "app/common/ShownLevel.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerControllerSM.h"
#include "player/SteeringDrag.h"
#include "run_states/CircularMovement.h"

namespace app {

namespace {

using Korvane::Main::CORE;
using Korvane::PlayerController::PlayerControllerSM;

constexpr std::int64_t kSteeringFinger = 1;
// A look at the screen before a tap, and at the success panel before the wheel, in seconds.
constexpr float kShortestLook = 0.4f;
constexpr float kLongestLook = 0.9f;
constexpr float kShortestClaimWait = 1.5f;
constexpr float kLongestClaimWait = 2.0f;
// How far either side of the middle the bot favours a lane between equal ones.
constexpr float kMostLaneBias = 1.0f;
// The steering finger stays on this middle band of the screen, low, clear of the HUD.
constexpr float kFingerHeight = 0.3f;
constexpr float kFingerEdge = 0.1f;
// Turning in a tunnel may be quicker: there is nothing to run into.
constexpr float kTunnelPixelsFactor = 2.0f;
// A turn smaller than this, in degrees, says nothing about which way the drag turns.
constexpr float kTurnSeen = 0.05f;

float WrappedDegrees(float degrees) {
  return std::remainder(degrees, 360.0f);
}

float AngleAround(platform::Vec3 point, platform::Vec3 axis) {
  return std::atan2(point.y - axis.y, point.x - axis.x) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

PlayerBot::PlayerBot(platform::World& world, platform::ScriptedInputBackend& input,
                     std::uint64_t seed, std::ostream* report)
    : LevelBot(world, input, report), random_(seed), sight_(world) {}

float PlayerBot::Seconds(float lowest, float highest) {
  // From the engine's own bits, so the same seed waits the same on every standard library.
  const double unit = static_cast<double>(random_() >> 11) * 0x1.0p-53;
  return lowest + static_cast<float>(unit) * (highest - lowest);
}

float PlayerBot::ShopWait() {
  return Seconds(kShortestLook, kLongestLook);
}

float PlayerBot::StartWait() {
  return Seconds(kShortestLook, kLongestLook);
}

float PlayerBot::ClaimWait() {
  return Seconds(kShortestClaimWait, kLongestClaimWait);
}

void PlayerBot::OnLevel() {
  laneBias_ = (Seconds(0.0f, 2.0f) - 1.0f) * kMostLaneBias;
  finger_.reset();
  finishColumn_.reset();
  lastAngle_.reset();
}

bool PlayerBot::Shop() {
  if (TakePurchase().has_value()) {
    return false;
  }
  return TapCheapestUpgrade();
}

void PlayerBot::OnRunStarted() {
  sight_.Gather();
}

void PlayerBot::OnRunStopped() {
  LiftFinger();
}

void PlayerBot::Steer() {
  const PlayerControllerSM* player = PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return;
  }
  const std::string_view state = player->CurrentStateName();
  std::optional<float> pixels;
  if (state == "Move") {
    lastAngle_.reset();
    pixels = TrackDrag();
  } else if (state == "CircularMovement") {
    pixels = TunnelDrag();
  }
  Drag(pixels.value_or(0.0f));
}

std::optional<float> PlayerBot::TrackDrag() {
  const PlayerControllerSM& player = *PlayerControllerSM::instance;
  const platform::Transform& runner = player.Owner().transform;
  const platform::Vec3 at = runner.Position();
  // The steering bounds are the runner's own, along its parent's x.
  const float offset = at.x - runner.LocalPosition().x;
  const float lowest = player.minSwipeClamp + offset;
  const float highest = player.maxSwipeClamp + offset;
  float target = sight_.BestLane(at.x, at.z, lowest, highest, laneBias_ + offset);
  if (const Korvane::FinishSlotMultiplier* finish = Korvane::FinishSlotMultiplier::instance.Get();
      finish != nullptr && at.z >= finish->Owner().transform.Position().z - kFinishApproach) {
    if (!finishColumn_) {
      finishColumn_ = sight_.WeakestColumn(at.x);
    }
    target = std::clamp(finishColumn_.value_or(at.x), lowest, highest);
  }
  const float unitsPerPixel =
      Korvane::PlayerController::SteeringUnitsPerPixel(GameWorld(), player.sensivity);
  if (!(unitsPerPixel > 0.0f)) {
    return std::nullopt;
  }
  return std::clamp((target - at.x) / unitsPerPixel, -kMostPixelsPerFrame, kMostPixelsPerFrame);
}

std::optional<float> PlayerBot::TunnelDrag() {
  const PlayerControllerSM& player = *PlayerControllerSM::instance;
  // The runner hangs on the tunnel's axis; the axis is where the pivot it turns around is.
  const auto* circling =
      dynamic_cast<const Korvane::PlayerController::CircularMovement*>(player.currentState.get());
  const platform::SceneObject* pivot =
      circling != nullptr ? circling->targetParentPivotTR.Get() : nullptr;
  const float degreesPerPixel =
      Korvane::PlayerController::SteeringUnitsPerPixel(GameWorld(), player.circularMoveSensivity);
  if (pivot == nullptr || !(std::abs(degreesPerPixel) > 0.0f)) {
    return std::nullopt;
  }
  const platform::Vec3 axis = pivot->transform.Position();
  const platform::Vec3 runner = player.Owner().transform.Position();
  const float angle = AngleAround(runner, axis);
  // A player learns which way a drag turns by watching the runner turn.
  if (lastAngle_ && std::abs(lastTunnelDrag_) > 0.0f) {
    const float turned = WrappedDegrees(angle - *lastAngle_);
    if (std::abs(turned) > kTurnSeen && (turned > 0.0f) != (lastTunnelDrag_ * tunnelTurn_ > 0.0f)) {
      tunnelTurn_ = -tunnelTurn_;
    }
  }
  lastAngle_ = angle;
  const std::optional<platform::Vec3> target = sight_.NextCollectable(runner.z);
  if (!target) {
    lastTunnelDrag_ = 0.0f;
    return std::nullopt;
  }
  const float turn = WrappedDegrees(AngleAround(*target, axis) - angle);
  const float most = kMostPixelsPerFrame * kTunnelPixelsFactor;
  lastTunnelDrag_ = std::clamp(tunnelTurn_ * turn / std::abs(degreesPerPixel), -most, most);
  return lastTunnelDrag_;
}

void PlayerBot::Drag(float pixels) {
  const auto* ui = GameWorld().FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  const platform::Vec2 screen = ui->ScreenSize();
  const platform::Vec2 middle{screen.x * 0.5f, screen.y * kFingerHeight};
  if (!finger_) {
    Input().PressFinger(kSteeringFinger, middle);
    finger_ = middle;
    return;
  }
  const platform::Vec2 at = *finger_ + platform::Vec2{pixels, 0.0f};
  // At the edge of the screen a thumb lifts and takes hold again in the middle.
  if (at.x < screen.x * kFingerEdge || at.x > screen.x * (1.0f - kFingerEdge)) {
    LiftFinger();
    return;
  }
  Input().MoveFinger(kSteeringFinger, at);
  finger_ = at;
}

void PlayerBot::LiftFinger() {
  if (finger_) {
    Input().LiftFinger(kSteeringFinger, *finger_);
    finger_.reset();
  }
}

void PlayerBot::ReportFinish(std::ostream& report) {
  const Korvane::Main::GameData& data = *CORE::DATA;
  fmt::print(report, "level {} finished after {:.1f} s: earned {}, row {} reached, money {}\n",
             ShownLevel(Level()), RunSeconds(), data.totalMoneyFromLevel(), RowReached(),
             data.Money());
}

}  // namespace app

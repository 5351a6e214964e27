/*
 * Turns the hooks LevelBot calls into finger input for one level after another and a written
 * report of each finished one. In a run, Steer asks FinishLaneDrag first and TunnelDrag second for
 * a sideways drag, and falls back to a sine sweep when neither gives one. The finger's last
 * position lives in steeringFinger_, which both the drags and the lifting build on. OnLevel clears
 * that state, and OnRunStopped lifts the finger and keeps the row that ReportFinish prints later.
 */
#include "app/bots/PatternBot.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <vector>

#include "app/common/ShownLevel.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "level_objects/MultiplierGate.h"
#include "level_objects/WideTunnel.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerControllerSM.h"
#include "player/SteeringDrag.h"

namespace app {

namespace {

using Korvane::Main::CORE;

// Press, move and lift must all name the same finger, or the input would not be one continuous
// drag.
constexpr std::int64_t kSteeringFinger = 1;

}  // namespace

PatternBot::PatternBot(platform::World& world, platform::ScriptedInputBackend& input,
                       BotOptions::Steer steer, std::ostream* report)
    : LevelBot(world, input, report), steer_(steer) {}

// Only forgets the finger and sends no lift; the lift itself comes from OnRunStopped.
void PatternBot::OnLevel() {
  steeringFinger_.reset();
  lane_.reset();
  holding_ = false;
  rowReached_ = -1;
}

bool PatternBot::Shop() {
  // An empty result means no purchase to judge yet, so shopping goes on; a price of zero or less
  // means the last tap bought nothing and ends it.
  if (const std::optional<int> paid = TakePurchase(); paid.has_value() && *paid <= 0) {
    return false;
  }
  return TapCheapestUpgrade();
}

void PatternBot::OnRunStopped() {
  LiftSteeringFinger();
  rowReached_ = RowReached();
}

void PatternBot::Steer() {
  if (steer_ == BotOptions::Steer::None) {
    return;
  }
  const auto* ui = GameWorld().FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  // Low on the screen, clear of the HUD's controls.
  const platform::Vec2 middle{ui->ScreenSize().x * 0.5f, ui->ScreenSize().y * 0.3f};
  // Counted from the run's start, so each run begins in the middle: with a period of 4 s the
  // finger is 400 pixels right after 1 s, back in the middle after 2 s and 400 pixels left after 3
  // s.
  const double phase =
      2.0 * std::numbers::pi * (Now() - RunStarted()) / static_cast<double>(kSteerPeriod);
  platform::Vec2 at{middle.x + kSteerAmplitude * static_cast<float>(std::sin(phase)), middle.y};
  // A drag of zero still counts as a drag and holds the finger still; only an empty one passes the
  // choice on.
  std::optional<float> drag = FinishLaneDrag();
  if (!drag.has_value()) {
    drag = TunnelDrag();
  }
  // A drag is relative to where the finger already is, so without a finger down this frame presses
  // at the sweep's point and the drag starts on the next.
  if (drag.has_value() && steeringFinger_.has_value()) {
    at = *steeringFinger_ + platform::Vec2{*drag, 0.0f};
    holding_ = true;
  } else if (holding_) {
    // The hold is over: the finger comes off and goes down again where the sweep is, so the
    // sweep goes on from where the runner is instead of dragging it across in one frame.
    holding_ = false;
    LiftSteeringFinger();
    return;
  }
  if (!steeringFinger_.has_value()) {
    Input().PressFinger(kSteeringFinger, at);
  } else {
    Input().MoveFinger(kSteeringFinger, at);
  }
  steeringFinger_ = at;
}

std::optional<float> PatternBot::FinishLaneDrag() {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  const Korvane::FinishSlotMultiplier* finish = Korvane::FinishSlotMultiplier::instance.Get();
  if (player == nullptr || finish == nullptr) {
    return std::nullopt;
  }
  const platform::Vec3 runner = player->Owner().transform.Position();
  if (runner.z < finish->Owner().transform.Position().z - kFinishApproach) {
    return std::nullopt;
  }
  // Chosen once and kept until OnLevel, so the runner's own movement cannot switch lanes midway.
  // With no capsule found it stays empty and the search runs again next frame.
  if (!lane_.has_value()) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Korvane::FinishCapsule* capsule :
         GameWorld().FindComponentsInScene<Korvane::FinishCapsule>()) {
      const float x = capsule->Owner().transform.Position().x;
      if (std::abs(x - runner.x) < nearest) {
        nearest = std::abs(x - runner.x);
        lane_ = x;
      }
    }
  }
  const float unitsPerPixel =
      Korvane::PlayerController::SteeringUnitsPerPixel(GameWorld(), player->sensivity);
  // Written as a negated comparison so that NaN is caught as well as zero, before the division
  // below.
  if (!lane_.has_value() || !(unitsPerPixel > 0.0f)) {
    return 0.0f;
  }
  // With the runner 1 unit left of its lane and 0.01 units per pixel, the drag would be 100 pixels
  // and is cut to 40; the rest follows in later frames.
  return std::clamp((*lane_ - runner.x) / unitsPerPixel, -kMostPixelsPerFrame, kMostPixelsPerFrame);
}

std::optional<float> PatternBot::TunnelDrag() const {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr || player->CurrentStateName() != "Move") {
    return std::nullopt;
  }
  const platform::Vec3 runner = player->Owner().transform.Position();
  const float unitsPerPixel =
      Korvane::PlayerController::SteeringUnitsPerPixel(GameWorld(), player->sensivity);
  for (const Korvane::WideTunnel* tunnel :
       GameWorld().FindComponentsInScene<Korvane::WideTunnel>()) {
    const platform::Vec3 mouth = tunnel->Owner().transform.Position();
    const float ahead = mouth.z - runner.z;
    // Once the mouth is level with the runner or behind it, the tunnel no longer counts, and Steer
    // ends the hold.
    if (ahead > 0.0f && ahead <= kTunnelApproach && unitsPerPixel > 0.0f) {
      return std::clamp((mouth.x - runner.x) / unitsPerPixel, -kMostPixelsPerFrame,
                        kMostPixelsPerFrame);
    }
  }
  return std::nullopt;
}

void PatternBot::LiftSteeringFinger() {
  if (steeringFinger_.has_value()) {
    Input().LiftFinger(kSteeringFinger, *steeringFinger_);
    // Emptying it makes a second call do nothing and makes the next Steer press anew.
    steeringFinger_.reset();
  }
}

void PatternBot::ReportFinish(std::ostream& report) {
  const Korvane::Main::GameData& data = *CORE::DATA;
  const auto* store = GameWorld().FindService<platform::PreferenceStore>();
  const int best =
      store != nullptr ? store->GetInt(Korvane::Main::PreferenceKeys::kHighScore, 0) : 0;
  fmt::print(
      report,
      "level {} finished after {:.1f} s: earned {}, row {} reached (best row {}), money {}\n",
      ShownLevel(Level()), RunSeconds(), data.totalMoneyFromLevel(), rowReached_, best,
      data.Money());
  if (const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get()) {
    fmt::print(report, "  gates: {}\n", GatesTaken());
    fmt::print(report, "  weapon tier {}, power {:g}, fire rate {:.3f} s, fire range {:.2f} s\n",
               player->weaponLevel, player->power, player->fireRate, player->fireRange);
  }
}

// The gates the runner ran through (those that started sinking, sunk ones included), in the
// order along the track: a fire-rate or range gate with the value it handed over, a weapon gate
// with the level its charge reached.
std::string PatternBot::GatesTaken() const {
  using Korvane::Gameplay::Gate::MultiplierGate;
  using Korvane::Gameplay::Gate::PowerType;
  std::vector<const MultiplierGate*> gates;
  for (const MultiplierGate* gate :
       GameWorld().FindComponentsInScene<MultiplierGate>(platform::Search::IncludeInactive)) {
    if (gate->slideDownTween) {
      gates.push_back(gate);
    }
  }
  // A wide tunnel's entry detaches the pieces behind it, so the scene's order is not the track's.
  // Stable, so gates side by side keep the scene's order with every standard library.
  std::stable_sort(gates.begin(), gates.end(),
                   [](const MultiplierGate* a, const MultiplierGate* b) {
                     // Compares z alone, so gates in one row count as equal.
                     return a->Owner().transform.Position().z < b->Owner().transform.Position().z;
                   });
  std::string taken;
  for (const MultiplierGate* gate : gates) {
    taken += taken.empty() ? "" : ", ";
    // The plus in the format keeps the sign on gains too: 5 prints as +5, -3 as -3.
    taken += gate->Data.Type == PowerType::WEAPONGATE
                 ? fmt::format("weapon gate level {}", gate->gateLevel)
                 : fmt::format("{} {:+g}", Korvane::Gameplay::Gate::PowerTypeName(gate->Data.Type),
                               gate->value);
  }
  return taken.empty() ? "none" : taken;
}

}  // namespace app

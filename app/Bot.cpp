/*
 * Plays levels through scripted touches, as a state machine that follows what the game shows.
 * BeforeFrame sends the input of a frame and AfterFrame reads what came of it, so the two must run
 * around each frame in that order. AfterFrame moves the phase to Ready, Running and Stopped from
 * the game's own state; only the claim tap moves it on from BeforeFrame. NoticeLevel clears the
 * state of the last level, and until it has adopted a level manager no input is sent.
 */
#include "app/Bot.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <vector>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/FinishSlotMultiplier.h"
#include "economy/SpinWheel.h"
#include "economy/UpgradeButton.h"
#include "foundation/CORE.h"
#include "level_objects/MultiplierGate.h"
#include "level_objects/WideTunnel.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

using Korvane::Main::CORE;
using Korvane::Main::GameStates;

// Separate ids let a tap go out without being taken for a move or lift of the steering drag.
constexpr std::int64_t kSteeringFinger = 1;
constexpr std::int64_t kTapFinger = 2;

// The tutorial counts as running, so steering starts there and does not wait for OnGame.
bool IsRunning(GameStates state) {
  return state == GameStates::Tutorial || state == GameStates::OnGame;
}

}  // namespace

Bot::Bot(platform::World& world, platform::ScriptedInputBackend& input, ProgramOptions::Steer steer,
         std::ostream* report)
    : world_(world), input_(input), steer_(steer), report_(report) {}

double Bot::Now() const {
  return world_.Time().unscaledTime;
}

void Bot::BeforeFrame() {
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  // Every phase acts on a loaded level. Past this check Shop and ReportFinish may dereference
  // CORE::DATA without testing it again.
  if (data == nullptr || !level_.IsAlive()) {
    return;
  }
  switch (phase_) {
    case Phase::Ready:
      // The order of the tests matters: Shop runs only after the delay, and while it returns true
      // the start screen is left alone, so each purchase gets a frame of its own. Resetting
      // phaseSince_ after the start tap spaces out retries: if the game has not started 0.5 s
      // later, the tap is sent again.
      if (Now() - phaseSince_ >= kStartDelay && !Shop() && TapObject("StartScreen")) {
        phaseSince_ = Now();
      }
      break;
    case Phase::Running:
      Steer();
      break;
    case Phase::Stopped:
      if (Now() - phaseSince_ >= kClaimDelay) {
        // The report comes before the claim tap, so its money and wheel values are those from
        // before the claim. Leaving Stopped in the same frame makes the level count once.
        ReportFinish();
        TapObject("ClaimButton");
        phase_ = Phase::Claimed;
      }
      break;
    case Phase::Waiting:
    case Phase::Claimed:
      break;
  }
}

void Bot::AfterFrame() {
  // A new level has to be adopted first, so that the game state below is judged against its phase
  // and not against that of the level before.
  NoticeLevel();
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  if (data == nullptr || !level_.IsAlive()) {
    return;
  }
  if (phase_ == Phase::Ready && IsRunning(data->GameState())) {
    phase_ = Phase::Running;
    // runStarted_ keeps the start of the run after phaseSince_ moves on; it is the zero of the
    // sine sweep and of the reported duration.
    phaseSince_ = runStarted_ = Now();
    if (report_ != nullptr) {
      fmt::print(*report_, "level {} started\n", level_->currentLevel + 1);
    }
  } else if (phase_ == Phase::Running && data->GameState() == GameStates::Win) {
    LiftSteeringFinger();
    // The row is measured in the frame that first shows Win, where the runner stopped, not after
    // the claim delay.
    rowReached_ = RowReached();
    phase_ = Phase::Stopped;
    phaseSince_ = Now();
  }
}

void Bot::NoticeLevel() {
  Korvane::Main::LevelManager* manager = CORE::LEVELMANAGER.Get();
  // The known manager is skipped, so the reset below happens once per level. One that has not
  // started yet is looked at again after the next frame.
  if (manager == nullptr || manager == level_.Get() || !manager->HasStarted()) {
    return;
  }
  level_ = manager;
  phase_ = Phase::Ready;
  phaseSince_ = Now();
  steeringFinger_.reset();
  lane_.reset();
  holding_ = false;
  rowReached_ = -1;
  shopping_ = true;
  moneyBeforePurchase_.reset();
  if (report_ != nullptr) {
    const Korvane::Main::GameData* data = CORE::DATA.Get();
    fmt::print(*report_, "level {} loaded: money {}\n", manager->currentLevel + 1,
               data != nullptr ? data->Money() : 0);
  }
}

bool Bot::Shop() {
  using Korvane::Tools::UpgradeSystem::UpgradeButton;
  if (!shopping_) {
    return false;
  }
  // A purchase is confirmed by the money, one call after its tap. With 100 before and 70 now, 30
  // was paid and shopping goes on; with 100 still there, paid is 0 and shopping ends for this
  // level.
  const int money = CORE::DATA->Money();
  if (moneyBeforePurchase_.has_value()) {
    const int paid = *moneyBeforePurchase_ - money;
    moneyBeforePurchase_.reset();
    if (paid <= 0) {
      shopping_ = false;
      return false;
    }
    if (report_ != nullptr) {
      fmt::print(*report_, "shop: {} bought for {}, money {}\n", purchase_, paid, money);
    }
  }
  const UpgradeButton* cheapest = nullptr;
  for (const UpgradeButton* button : world_.FindComponentsInScene<UpgradeButton>()) {
    // On equal costs the button found first stays, as only a lower cost replaces it.
    if (!button->HaveIMaxedOut() && button->DoIHaveMoney() &&
        (cheapest == nullptr || button->cost() < cheapest->cost())) {
      cheapest = button;
    }
  }
  if (cheapest == nullptr || !TapObject(cheapest->Owner().name.c_str())) {
    shopping_ = false;
    return false;
  }
  moneyBeforePurchase_ = money;
  // The name is copied because the report is written in a later frame, when this search's pointer
  // is no longer at hand.
  purchase_ = cheapest->Owner().name;
  return true;
}

void Bot::Steer() {
  if (steer_ == ProgramOptions::Steer::None) {
    return;
  }
  const auto* ui = world_.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return;
  }
  // Low on the screen, clear of the HUD's controls.
  const platform::Vec2 middle{ui->ScreenSize().x * 0.5f, ui->ScreenSize().y * 0.3f};
  // One sweep takes 4 s and starts in the middle. On a screen 1080 wide the finger is at x 540 at
  // 0 s, 940 at 1 s, 540 at 2 s and 140 at 3 s.
  const double phase =
      2.0 * std::numbers::pi * (Now() - runStarted_) / static_cast<double>(kSteerPeriod);
  platform::Vec2 at{middle.x + kSteerAmplitude * static_cast<float>(std::sin(phase)), middle.y};
  // The finish lane goes first; a tunnel is considered only while there is no lane to hold.
  std::optional<float> drag = FinishLaneDrag();
  if (!drag.has_value()) {
    drag = TunnelDrag();
  }
  // A drag is an offset from where the finger was last, so it needs a finger that is down. Without
  // one, this frame presses at the sweep's position and the hold begins with the next.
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
    input_.PressFinger(kSteeringFinger, at);
  } else {
    input_.MoveFinger(kSteeringFinger, at);
  }
  steeringFinger_ = at;
}

std::optional<float> Bot::FinishLaneDrag() {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  const Korvane::FinishSlotMultiplier* finish = Korvane::FinishSlotMultiplier::instance.Get();
  if (player == nullptr || finish == nullptr) {
    return std::nullopt;
  }
  const platform::Vec3 runner = player->Owner().transform.Position();
  // With the finish area at z 200, the hold begins once the runner is at z 180.
  if (runner.z < finish->Owner().transform.Position().z - kFinishApproach) {
    return std::nullopt;
  }
  // The lane is chosen once per level and kept, so the runner does not change columns when
  // capsules disappear. If no capsule is found, the search is repeated next frame.
  if (!lane_.has_value()) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Korvane::FinishCapsule* capsule :
         world_.FindComponentsInScene<Korvane::FinishCapsule>()) {
      const float x = capsule->Owner().transform.Position().x;
      if (std::abs(x - runner.x) < nearest) {
        nearest = std::abs(x - runner.x);
        lane_ = x;
      }
    }
  }
  // World units the runner moves per pixel of drag. At a frame time of 0.02 and a sensivity of 0.5
  // that is 0.01, so a lane 0.3 units away needs 30 pixels, and one 1 unit away needs 100, cut to
  // 40.
  const float unitsPerPixel = world_.Time().frameTime * player->sensivity;
  if (!lane_.has_value() || !(unitsPerPixel > 0.0f)) {
    // Zero is not the same as no value: it keeps the finger still and the hold alive, where
    // nullopt would hand over to the sweep. The negated test also catches NaN, so the division
    // below has a positive divisor.
    return 0.0f;
  }
  return std::clamp((*lane_ - runner.x) / unitsPerPixel, -kMostPixelsPerFrame, kMostPixelsPerFrame);
}

std::optional<float> Bot::TunnelDrag() const {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr || player->CurrentStateName() != "Move") {
    return std::nullopt;
  }
  const platform::Vec3 runner = player->Owner().transform.Position();
  const float unitsPerPixel = world_.Time().frameTime * player->sensivity;
  for (const Korvane::WideTunnel* tunnel : world_.FindComponentsInScene<Korvane::WideTunnel>()) {
    const platform::Vec3 mouth = tunnel->Owner().transform.Position();
    const float ahead = mouth.z - runner.z;
    // The first tunnel found in range is taken. Once the runner is level with the mouth, ahead is
    // 0 and the tunnel no longer matches, which gives control back to the sweep.
    if (ahead > 0.0f && ahead <= kTunnelApproach && unitsPerPixel > 0.0f) {
      return std::clamp((mouth.x - runner.x) / unitsPerPixel, -kMostPixelsPerFrame,
                        kMostPixelsPerFrame);
    }
  }
  return std::nullopt;
}

void Bot::LiftSteeringFinger() {
  if (steeringFinger_.has_value()) {
    // The lift goes out at the last position sent, so it adds no movement of its own.
    input_.LiftFinger(kSteeringFinger, *steeringFinger_);
    steeringFinger_.reset();
  }
}

void Bot::ReportFinish() {
  // Counted before the report is tested, so LevelsFinished is right without a report too.
  ++levelsFinished_;
  if (report_ == nullptr) {
    return;
  }
  const Korvane::Main::GameData& data = *CORE::DATA;
  const auto* store = world_.FindService<platform::PreferenceStore>();
  const int best =
      store != nullptr ? store->GetInt(Korvane::Main::PreferenceKeys::kHighScore, 0) : 0;
  // phaseSince_ still holds the moment the run stopped, so the duration leaves out the wait before
  // the claim.
  fmt::print(
      *report_,
      "level {} finished after {:.1f} s: earned {}, row {} reached (best row {}), money {}\n",
      level_->currentLevel + 1, phaseSince_ - runStarted_, data.totalMoneyFromLevel(), rowReached_,
      best, data.Money());
  if (const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get()) {
    fmt::print(*report_, "  gates: {}\n", GatesTaken());
    fmt::print(*report_, "  weapon tier {}, power {:g}, fire rate {:.3f} s, fire range {:.2f} s\n",
               player->weaponLevel, player->power, player->fireRate, player->fireRange);
  }
  if (const auto* wheel = world_.FindComponentInScene<Korvane::Tools::SpinWheel::SpinWheel>()) {
    fmt::print(*report_, "wheel: claim x{}, bonus +{}\n", wheel->Multiplier(), wheel->Bonus());
  }
}

bool Bot::TapObject(const char* name) {
  const platform::SceneObject* object = world_.FindObject(name);
  if (object == nullptr) {
    return false;
  }
  // A screen element's world position is its pivot in screen pixels.
  const platform::Vec3 at = object->transform.Position();
  input_.Tap(kTapFinger, {at.x, at.y});
  // True says that a tap was sent, not that the game reacted; callers learn that from the money or
  // the game state.
  return true;
}

// The gates the runner ran through (those that started sinking, sunk ones included), in the
// order along the track: a fire-rate or range gate with the value it handed over, a weapon gate
// with the level its charge reached.
std::string Bot::GatesTaken() const {
  using Korvane::Gameplay::Gate::MultiplierGate;
  using Korvane::Gameplay::Gate::PowerType;
  std::vector<const MultiplierGate*> gates;
  for (const MultiplierGate* gate :
       world_.FindComponentsInScene<MultiplierGate>(platform::Search::IncludeInactive)) {
    if (gate->slideDownTween) {
      gates.push_back(gate);
    }
  }
  // A wide tunnel's entry detaches the pieces behind it, so the scene's order is not the track's.
  std::ranges::sort(
      gates, {}, [](const MultiplierGate* gate) { return gate->Owner().transform.Position().z; });
  std::string taken;
  for (const MultiplierGate* gate : gates) {
    taken += taken.empty() ? "" : ", ";
    // The sign is always printed for a value: 0.5 reads +0.5.
    taken += gate->Data.Type == PowerType::WEAPONGATE
                 ? fmt::format("weapon gate level {}", gate->gateLevel)
                 : fmt::format("{} {:+g}", Korvane::Gameplay::Gate::PowerTypeName(gate->Data.Type),
                               gate->value);
  }
  return taken.empty() ? "none" : taken;
}

// The row of the capsule the runner stopped at: the nearest row ahead of it.
int Bot::RowReached() const {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return -1;
  }
  const float runnerZ = player->Owner().transform.Position().z;
  int row = -1;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Korvane::FinishSlot* slot : world_.FindComponentsInScene<Korvane::FinishSlot>()) {
    // Distance counts in both directions: with rows at z 100 and 104 and the runner at 101, the
    // row at 100 wins. Without any row the result stays -1.
    const float distance = std::abs(slot->Owner().transform.Position().z - runnerZ);
    if (distance < nearest) {
      nearest = distance;
      row = slot->slotId;
    }
  }
  return row;
}

}  // namespace app

/*
 * Plays levels as a state machine that keeps acting and observing apart. BeforeFrame acts on the
 * current phase by shopping, tapping or steering. AfterFrame looks at what the game made of it: a
 * newly started manager leads to Shopping, a running game to Running and a win to Stopped. The
 * steps from Shopping to Ready and from Stopped to Claimed happen in BeforeFrame. Waits are
 * measured in unscaled time, and virtual hooks supply their lengths, the purchases and the
 * steering.
 */
#include "app/bots/LevelBot.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "app/common/ShownLevel.h"
#include "economy/FinishSlot.h"
#include "economy/SpinWheel.h"
#include "economy/UpgradeButton.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

using Korvane::Main::CORE;
using Korvane::Main::GameStates;

constexpr std::int64_t kTapFinger = 2;

bool IsRunning(GameStates state) {
  return state == GameStates::Tutorial || state == GameStates::OnGame;
}

}  // namespace

LevelBot::LevelBot(platform::World& world, platform::ScriptedInputBackend& input,
                   std::ostream* report)
    : world_(world), input_(input), report_(report) {}

double LevelBot::Now() const {
  return world_.Time().unscaledTime;
}

void LevelBot::Enter(Phase phase, float wait) {
  phase_ = phase;
  phaseSince_ = Now();
  wait_ = wait;
}

void LevelBot::BeforeFrame() {
  if (CORE::DATA.Get() == nullptr || !level_.IsAlive()) {
    return;
  }
  switch (phase_) {
    case Phase::Shopping:
      // Once the wait is over, Shop is called each frame and keeps this phase while it returns
      // true. When it returns false the start wait begins; if that is 0, the start screen is
      // tapped in this same frame.
      if (!Waited() || Shop()) {
        break;
      }
      Enter(Phase::Ready, StartWait());
      [[fallthrough]];
    case Phase::Ready:
      // The tap does not change the phase; AfterFrame does, once it sees the run going. Until then
      // the tap repeats: with a start wait of 0.5 and a retry wait of 2, further taps come at
      // least 2 seconds apart.
      if (Waited() && TapObject("StartScreen")) {
        phaseSince_ = Now();
        wait_ = std::max(wait_, StartRetryWait());
      }
      break;
    case Phase::Running:
      Steer();
      break;
    case Phase::Stopped:
      if (Waited()) {
        ++levelsFinished_;
        if (report_ != nullptr) {
          ReportFinish(*report_);
          if (const auto* wheel =
                  world_.FindComponentInScene<Korvane::Tools::SpinWheel::SpinWheel>()) {
            fmt::print(*report_, "wheel: claim x{}, bonus +{}\n", wheel->Multiplier(),
                       wheel->Bonus());
          }
        }
        TapObject("ClaimButton");
        // Leaving Stopped at once keeps the level from being counted again next frame.
        phase_ = Phase::Claimed;
      }
      break;
    case Phase::Waiting:
    case Phase::Claimed:
      break;
  }
}

void LevelBot::AfterFrame() {
  NoticeLevel();
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  if (data == nullptr || !level_.IsAlive()) {
    return;
  }
  if (phase_ == Phase::Ready && IsRunning(data->GameState())) {
    Enter(Phase::Running, 0.0f);
    runStarted_ = Now();
    OnRunStarted();
    if (report_ != nullptr) {
      fmt::print(*report_, "level {} started\n", ShownLevel(*level_));
    }
  } else if (phase_ == Phase::Running && data->GameState() == GameStates::Win) {
    // Set before OnRunStopped, so that the hook can already use RunSeconds.
    runStopped_ = Now();
    OnRunStopped();
    Enter(Phase::Stopped, ClaimWait());
  }
}

void LevelBot::NoticeLevel() {
  Korvane::Main::LevelManager* manager = CORE::LEVELMANAGER.Get();
  if (manager == nullptr || manager == level_.Get() || !manager->HasStarted()) {
    return;
  }
  level_ = manager;
  Enter(Phase::Shopping, ShopWait());
  // A purchase not yet looked at belongs to the level before and must not be compared with this
  // level's money.
  moneyBeforePurchase_.reset();
  OnLevel();
  if (report_ != nullptr) {
    const Korvane::Main::GameData* data = CORE::DATA.Get();
    fmt::print(*report_, "level {} loaded: money {}\n", ShownLevel(*manager),
               data != nullptr ? data->Money() : 0);
  }
}

std::optional<int> LevelBot::TakePurchase() {
  if (!moneyBeforePurchase_.has_value()) {
    return std::nullopt;
  }
  const int money = CORE::DATA->Money();
  const int paid = *moneyBeforePurchase_ - money;
  moneyBeforePurchase_.reset();
  if (paid > 0 && report_ != nullptr) {
    fmt::print(*report_, "shop: {} bought for {}, money {}\n", purchase_, paid, money);
  }
  // Zero means a tap that cost nothing, unlike the empty result for no tap at all; 100 before and
  // 70 now give 30.
  return paid;
}

bool LevelBot::TapCheapestUpgrade() {
  using Korvane::Tools::UpgradeSystem::UpgradeButton;
  const UpgradeButton* cheapest = nullptr;
  for (const UpgradeButton* button : world_.FindComponentsInScene<UpgradeButton>()) {
    // The strict comparison keeps the first of equally cheap buttons.
    if (!button->HaveIMaxedOut() && button->DoIHaveMoney() &&
        (cheapest == nullptr || button->cost() < cheapest->cost())) {
      cheapest = button;
    }
  }
  if (cheapest == nullptr || !TapObject(cheapest->Owner().name)) {
    return false;
  }
  moneyBeforePurchase_ = CORE::DATA->Money();
  purchase_ = cheapest->Owner().name;
  return true;
}

bool LevelBot::TapObject(const std::string& name) {
  const platform::SceneObject* object = world_.FindObject(name);
  if (object == nullptr || !object->IsActiveInHierarchy()) {
    return false;
  }
  // A screen element's world position is its pivot in screen pixels.
  const platform::Vec3 at = object->transform.Position();
  input_.Tap(kTapFinger, {at.x, at.y});
  return true;
}

int LevelBot::RowReached() const {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (player == nullptr) {
    return -1;
  }
  const float runnerZ = player->Owner().transform.Position().z;
  int row = -1;
  float nearest = std::numeric_limits<float>::infinity();
  for (const Korvane::FinishSlot* slot : world_.FindComponentsInScene<Korvane::FinishSlot>()) {
    const float distance = std::abs(slot->Owner().transform.Position().z - runnerZ);
    // Distance counts only along z: with the runner at 104, slots at 100 and 110 are 4 and 6 away,
    // so the first one wins. Without a slot in the scene the row stays -1.
    if (distance < nearest) {
      nearest = distance;
      row = slot->slotId;
    }
  }
  return row;
}

}  // namespace app

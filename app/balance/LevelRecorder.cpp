/*
 * Watches the game's global instances after each frame and turns the level in play into a
 * BalanceRow on request. AfterFrame detects a new level through NoticeLevel, which resets the
 * per-level state, and then stamps the start and the stop of the run once each. Snapshot combines
 * those stamps with the live scene, the runner and the RunTally. AfterFrame has to run after every
 * frame, since a state change it misses is stamped late.
 */
#include "app/balance/LevelRecorder.h"

#include <algorithm>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/SpinWheel.h"
#include "foundation/CORE.h"
#include "level_objects/MultiplierGate.h"
#include "main/GameData.h"
#include "main/SaturatingInt.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

using Korvane::Main::CORE;
using Korvane::Main::GameStates;

bool IsRunning(GameStates state) {
  return state == GameStates::Tutorial || state == GameStates::OnGame;
}

int CountOf(std::size_t count) {
  return static_cast<int>(std::min<std::size_t>(count, 1'000'000'000));
}

}  // namespace

void LevelRecorder::AfterFrame() {
  // Counted before NoticeLevel, which sets it back to 0, so the frame that discovers a level is
  // frame 0.
  ++framesInLevel_;
  NoticeLevel();
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  if (data == nullptr || !manager_.IsAlive()) {
    return;
  }
  // A negative time means "not yet", so each stamp is taken once per level. Money is read again
  // here because the drop since loading is what the shop took: 500 at load and 380 now give a
  // shopSpent of 120.
  if (startedAt_ < 0.0 && IsRunning(data->GameState())) {
    startedAt_ = world_.Time().gameTime;
    moneyAtStart_ = data->Money();
  }
  if (startedAt_ >= 0.0 && stoppedAt_ < 0.0 && data->GameState() == GameStates::Win) {
    stoppedAt_ = world_.Time().gameTime;
  }
}

void LevelRecorder::NoticeLevel() {
  Korvane::Main::LevelManager* manager = CORE::LEVELMANAGER.Get();
  // A manager that has not started is looked at again next frame; one already followed is skipped,
  // so the reset below happens once per manager.
  if (manager == nullptr || manager == manager_.Get() || !manager->HasStarted()) {
    return;
  }
  manager_ = manager;
  level_ = Korvane::Main::SaturatingAdd(manager->currentLevel, 1);
  framesInLevel_ = 0;
  const Korvane::Main::GameData* data = CORE::DATA.Get();
  moneyAtLoad_ = moneyAtStart_ = data != nullptr ? data->Money() : 0;
  startedAt_ = stoppedAt_ = -1.0;
  // The log counts are not reset per level, so Snapshot reports the difference from this copy.
  countsAtLoad_ = counts_;
  tally_ = nullptr;
  if (auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get()) {
    tally_ = &player->Owner().AddComponent<RunTally>();
  }
}

BalanceRow LevelRecorder::Snapshot(RunOutcome outcome) const {
  BalanceRow row;
  row.level = level_;
  row.outcome = outcome;
  row.moneyAtLoad = moneyAtLoad_;
  row.shopSpent = Korvane::Main::SaturatingSubtract(moneyAtLoad_, moneyAtStart_);
  if (const Korvane::Main::GameData* data = CORE::DATA.Get()) {
    row.moneyEarned = startedAt_ >= 0.0 ? data->totalMoneyFromLevel() : 0;
  }
  if (const auto* wheel = world_.FindComponentInScene<Korvane::Tools::SpinWheel::SpinWheel>()) {
    row.wheelMultiplier = wheel->Multiplier();
    row.wheelBonus = wheel->Bonus();
  }
  if (startedAt_ >= 0.0) {
    // A run that has not stopped is measured up to now, so an unfinished level still gets a time.
    const double end = stoppedAt_ >= 0.0 ? stoppedAt_ : world_.Time().gameTime;
    row.levelTime = static_cast<float>(end - startedAt_);
  }
  if (const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get()) {
    row.fireRate = player->fireRate;
    row.fireRange = player->fireRange;
    row.power = player->power;
    row.weaponTier = player->weaponLevel;
    row.tunnelLevel = player->playerTunnelLevel;
  }
  if (const RunTally* tally = tally_.Get()) {
    row.moneyPickups = tally->pickupMoney;
    row.rowReached = tally->stopRow.value_or(-1);
    row.obstacleHits = tally->obstacleHits;
    row.pickups = tally->pickups;
  }
  FillGates(row);
  FillFinishRows(row);
  row.warnings = CountOf(counts_.warnings - countsAtLoad_.warnings);
  row.errors = CountOf(counts_.errors - countsAtLoad_.errors);
  return row;
}

// A gate the runner went through has started sinking; its value is what it handed over.
void LevelRecorder::FillGates(BalanceRow& row) const {
  using Korvane::Gameplay::Gate::MultiplierGate;
  using Korvane::Gameplay::Gate::PowerType;
  for (const MultiplierGate* gate :
       world_.FindComponentsInScene<MultiplierGate>(platform::Search::IncludeInactive)) {
    if (!gate->slideDownTween) {
      ++row.gatesMissed;
      continue;
    }
    ++row.gatesTaken;
    // Weapon gates do not count as bad, whatever their value.
    if (gate->Data.Type != PowerType::WEAPONGATE && gate->value < 0.0f) {
      ++row.badGatesTaken;
    }
  }
}

// A burst capsule is still shrinking, or gone: destroyed once it has shrunk.
void LevelRecorder::FillFinishRows(BalanceRow& row) const {
  for (const Korvane::FinishSlot* slot :
       world_.FindComponentsInScene<Korvane::FinishSlot>(platform::Search::IncludeInactive)) {
    const auto burst =
        std::count_if(slot->slotList.begin(), slot->slotList.end(),
                      [](const platform::Ref<Korvane::FinishCapsule>& capsule) {
                        // A reference that is held but no longer alive stands for a destroyed
                        // capsule. The alive test comes first so that IsExploded is asked only of
                        // a living one.
                        return capsule.IsHeld() && (!capsule.IsAlive() || capsule->IsExploded());
                      });
    row.capsulesBurst += static_cast<int>(burst);
    if (burst > 0) {
      row.rowBurst = std::max(row.rowBurst, slot->slotId);
    }
  }
}

}  // namespace app

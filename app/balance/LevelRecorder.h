#pragma once

#include <cstdint>

#include "app/balance/BalanceRow.h"
#include "app/balance/RunTally.h"
#include "app/session/GameSession.h"
#include "main/LevelManager.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace app {

// Follows the levels of a running game from the outside, as a designer watching over the
// player's shoulder: when each is loaded, started and stopped, and what it shows when asked.
// It only reads the scene, apart from one RunTally it puts on each level's runner.
class LevelRecorder {
 public:
  LevelRecorder(platform::World& world, const GameSession::LogCounts& counts)
      : world_(world), counts_(counts) {}

  // After each frame: a new level, its start, its stop.
  void AfterFrame();

  // The level on the HUD (1 for the first); 0 before one is loaded.
  int Level() const { return level_; }
  // Frames since the level was loaded.
  std::int64_t FramesInLevel() const { return framesInLevel_; }
  // The level as it stands, with the outcome and the job's names for it.
  BalanceRow Snapshot(RunOutcome outcome) const;

 private:
  void NoticeLevel();
  void FillGates(BalanceRow& row) const;
  void FillFinishRows(BalanceRow& row) const;

  platform::World& world_;
  const GameSession::LogCounts& counts_;
  platform::Ref<Korvane::Main::LevelManager> manager_;
  platform::Ref<RunTally> tally_;
  int level_ = 0;
  std::int64_t framesInLevel_ = 0;
  int moneyAtLoad_ = 0;
  int moneyAtStart_ = 0;
  double startedAt_ = -1.0;
  double stoppedAt_ = -1.0;
  GameSession::LogCounts countsAtLoad_;
};

}  // namespace app

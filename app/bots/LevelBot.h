#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/bots/FrameBot.h"
#include "main/LevelManager.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// What every bot does with a level, through the input a player gives: it notices the level
// once it is built, shops, taps the start screen, steers while the run lasts, notices the stop
// and, after a wait, claims the bonus wheel (which loads the next level). Each level event goes
// to the report as one line, when a report is given. The bots differ in how long they wait,
// what they buy and how they steer.
class LevelBot : public FrameBot {
 public:
  void BeforeFrame() final;
  void AfterFrame() final;
  int LevelsFinished() const final { return levelsFinished_; }

 protected:
  // From this far before the finish area a bot holds a lane, as a player lines up for the
  // capsules.
  static constexpr float kFinishApproach = 20.0f;

  LevelBot(platform::World& world, platform::ScriptedInputBackend& input, std::ostream* report);

  // A new level is on screen (the wait before shopping is already chosen).
  virtual void OnLevel() = 0;
  // The seconds to look at the screen before shopping, and before tapping the start screen
  // once shopping is over.
  virtual float ShopWait() = 0;
  virtual float StartWait() = 0;
  // At least this long between two taps of a start screen that did not start the run.
  virtual float StartRetryWait() const { return 0.0f; }
  // One step of shopping; false once shopping is over.
  virtual bool Shop() = 0;
  virtual void OnRunStarted() {}
  virtual void Steer() = 0;
  // The run has stopped; then the seconds to wait before claiming the wheel.
  virtual void OnRunStopped() = 0;
  virtual float ClaimWait() = 0;
  // The lines about the finished run, before the wheel's.
  virtual void ReportFinish(std::ostream& report) = 0;

  // What the upgrade tapped last cost, reported when it took money; empty when none was tapped
  // since the last look.
  std::optional<int> TakePurchase();
  // Taps the cheapest upgrade the money buys; false when there is none.
  bool TapCheapestUpgrade();
  // Taps the object of that name where it is on screen; false when it is not shown.
  bool TapObject(const std::string& name);
  // The row of the capsule nearest to the runner.
  int RowReached() const;

  platform::World& GameWorld() const { return world_; }
  platform::ScriptedInputBackend& Input() const { return input_; }
  const Korvane::Main::LevelManager& Level() const { return *level_; }
  double Now() const;
  double RunStarted() const { return runStarted_; }
  // From the start of the run to its stop.
  double RunSeconds() const { return runStopped_ - runStarted_; }

 private:
  enum class Phase { Waiting, Shopping, Ready, Running, Stopped, Claimed };

  void NoticeLevel();
  bool Waited() const { return Now() - phaseSince_ >= wait_; }
  void Enter(Phase phase, float wait);

  platform::World& world_;
  platform::ScriptedInputBackend& input_;
  std::ostream* report_;

  platform::Ref<Korvane::Main::LevelManager> level_;
  Phase phase_ = Phase::Waiting;
  double phaseSince_ = 0.0;
  float wait_ = 0.0f;
  double runStarted_ = 0.0;
  double runStopped_ = 0.0;
  std::optional<int> moneyBeforePurchase_;
  std::string purchase_;
  int levelsFinished_ = 0;
};

}  // namespace app

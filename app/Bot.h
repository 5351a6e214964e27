#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/ProgramOptions.h"
#include "main/LevelManager.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// Plays the game without a player, through the same input a player gives: before each level it
// buys the cheapest upgrade the money allows, again and again, then taps the start screen,
// steers the runner by a finger drag (or not at all; the sweep steers into a wide tunnel just
// ahead, and holds the lane of the nearest capsule once the finish area is near, so the shots
// break a column), and once the run has stopped claims the bonus wheel, which loads the next
// level. Each level event (loaded, a
// purchase, started, finished with its earnings, the row reached, the gates taken and the
// weapon at the end, the wheel's bonus) goes to `report` as one line, when a report is given.
class Bot {
 public:
  // Waits before tapping, as a player looks at the screen first.
  static constexpr float kStartDelay = 0.5f;
  // Waits on the success panel, so shots still in flight have landed before the wheel.
  static constexpr float kClaimDelay = 1.5f;
  // The sine steer: screen pixels either side of the middle (the game's screen is 1080 wide),
  // and seconds per sweep.
  static constexpr float kSteerAmplitude = 400.0f;
  static constexpr float kSteerPeriod = 4.0f;
  // From this far before the finish area the sweep holds a lane, moving the finger at most
  // this many pixels a frame to get there.
  static constexpr float kFinishApproach = 20.0f;
  static constexpr float kMostPixelsPerFrame = 40.0f;
  // From this far before a wide tunnel's mouth the sweep steers to its middle.
  static constexpr float kTunnelApproach = 10.0f;

  Bot(platform::World& world, platform::ScriptedInputBackend& input, ProgramOptions::Steer steer,
      std::ostream* report);

  // Before each frame: the taps and the drag of that frame.
  void BeforeFrame();
  // After each frame: what happened in it.
  void AfterFrame();

  int LevelsFinished() const { return levelsFinished_; }

 private:
  enum class Phase { Waiting, Ready, Running, Stopped, Claimed };

  void NoticeLevel();
  // Taps the cheapest upgrade the money buys; false when there is none (or the last tap bought
  // nothing, so a shop that refuses never holds the level up).
  bool Shop();
  void Steer();
  // The drag that takes the runner to its lane in the finish area, once it is near.
  std::optional<float> FinishLaneDrag();
  // The drag that takes the runner to the middle of a wide tunnel just ahead, as a player
  // steers into one rather than past it.
  std::optional<float> TunnelDrag() const;
  void LiftSteeringFinger();
  void ReportFinish();
  // Taps the object of that name where it is on screen; false when it is not there.
  bool TapObject(const char* name);
  int RowReached() const;
  std::string GatesTaken() const;
  double Now() const;

  platform::World& world_;
  platform::ScriptedInputBackend& input_;
  ProgramOptions::Steer steer_;
  std::ostream* report_;

  platform::Ref<Korvane::Main::LevelManager> level_;
  Phase phase_ = Phase::Waiting;
  double phaseSince_ = 0.0;
  double runStarted_ = 0.0;
  std::optional<platform::Vec2> steeringFinger_;
  std::optional<float> lane_;
  bool holding_ = false;  // the last frame's drag held a lane
  bool shopping_ = true;
  std::optional<int> moneyBeforePurchase_;
  std::string purchase_;
  int rowReached_ = -1;
  int levelsFinished_ = 0;
};

}  // namespace app

#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/bots/BotOptions.h"
#include "app/bots/LevelBot.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// Plays the game without a player, for tests and pictures, through the same input a player
// gives: before each level it buys the cheapest upgrade the money allows, again and again, then
// taps the start screen, steers the runner by a finger drag (or not at all; the sweep steers
// into a wide tunnel just ahead, and holds the lane of the nearest capsule once the finish area
// is near, so the shots break a column), and once the run has stopped claims the bonus wheel.
// Its report of a finished level also gives the best row, the gates taken and the weapon.
class PatternBot final : public LevelBot {
 public:
  // Waits before shopping, as a player looks at the screen first.
  static constexpr float kStartDelay = 0.5f;
  // Waits on the success panel, so shots still in flight have landed before the wheel.
  static constexpr float kClaimDelay = 1.5f;
  // The sine steer: screen pixels either side of the middle (the game's screen is 1080 wide),
  // and seconds per sweep.
  static constexpr float kSteerAmplitude = 400.0f;
  static constexpr float kSteerPeriod = 4.0f;
  // Before the finish area the sweep holds a lane, moving the finger at most this many pixels
  // a frame to get there.
  static constexpr float kMostPixelsPerFrame = 40.0f;
  // From this far before a wide tunnel's mouth the sweep steers to its middle.
  static constexpr float kTunnelApproach = 10.0f;

  PatternBot(platform::World& world, platform::ScriptedInputBackend& input, BotOptions::Steer steer,
             std::ostream* report);

 private:
  void OnLevel() override;
  float ShopWait() override { return kStartDelay; }
  // Shopping over, the start screen at once.
  float StartWait() override { return 0.0f; }
  float StartRetryWait() const override { return kStartDelay; }
  // Buys the cheapest upgrade the money buys, again and again, until there is none (or the
  // last tap bought nothing, so a shop that refuses never holds the level up).
  bool Shop() override;
  void Steer() override;
  void OnRunStopped() override;
  float ClaimWait() override { return kClaimDelay; }
  void ReportFinish(std::ostream& report) override;

  // The drag that takes the runner to its lane in the finish area, once it is near.
  std::optional<float> FinishLaneDrag();
  // The drag that takes the runner to the middle of a wide tunnel just ahead, as a player
  // steers into one rather than past it.
  std::optional<float> TunnelDrag() const;
  void LiftSteeringFinger();
  std::string GatesTaken() const;

  BotOptions::Steer steer_;
  std::optional<platform::Vec2> steeringFinger_;
  std::optional<float> lane_;
  bool holding_ = false;  // the last frame's drag held a lane
  int rowReached_ = -1;
};

}  // namespace app

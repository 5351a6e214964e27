#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>

#include "app/bots/LevelBot.h"
#include "app/bots/TrackSight.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// A player for --bot: it sees what a player sees (TrackSight) and plays only through finger
// taps and drags on the scripted input. Before each run it buys the cheapest upgrade it can
// afford, then taps the start screen; on the track it steers for the lane worth most (positive
// gates and the gates' lanes to shoot them up, money and fast zones; never negative gates or
// obstacles); in a wide tunnel it turns toward the next collectable on the wall; near the
// finish it holds the column of capsules with the fewest hit points; on the success panel it
// claims the wheel. Its own small choices (how long it looks before a tap, which side it favours
// between equal lanes) come from its seed, so a seed plays the same way every time. Each level
// event goes to `report` as one line, when a report is given.
class PlayerBot final : public LevelBot {
 public:
  // At 60 Hz, about the track's width in a third of a second: a quick thumb, not a teleport.
  static constexpr float kMostPixelsPerFrame = 6.0f;

  PlayerBot(platform::World& world, platform::ScriptedInputBackend& input, std::uint64_t seed,
            std::ostream* report);

 private:
  void OnLevel() override;
  float ShopWait() override;
  float StartWait() override;
  // One purchase: false once it has tapped, or has nothing to buy.
  bool Shop() override;
  void OnRunStarted() override;
  void Steer() override;
  void OnRunStopped() override;
  float ClaimWait() override;
  void ReportFinish(std::ostream& report) override;

  // The drag, in screen pixels, this frame.
  std::optional<float> TrackDrag();
  std::optional<float> TunnelDrag();
  void Drag(float pixels);
  void LiftFinger();
  float Seconds(float lowest, float highest);

  std::mt19937_64 random_;
  TrackSight sight_;

  float laneBias_ = 0.0f;
  std::optional<float> finishColumn_;
  std::optional<platform::Vec2> finger_;
  // Which way a drag turns the runner in a tunnel (learnt by watching), and where it was.
  float tunnelTurn_ = 1.0f;
  std::optional<float> lastAngle_;
  float lastTunnelDrag_ = 0.0f;
};

}  // namespace app

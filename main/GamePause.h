#pragma once

#include <cstdint>

namespace platform {
class World;
}

namespace Korvane::Main {

// Why the game stands still. Several may hold at once; the game runs again when none does.
enum class PauseReason : std::uint8_t {
  Settings = 1 << 0,  // the settings panel is open
  Away = 1 << 1,      // the player is away: the window lost its focus, the tab is hidden
};

// The one way to hold the whole game still: game time stops (time scale 0, and the physics
// step with it), so the runner, tweens on game time, routines waiting in game time and physics
// all stand still, while what runs on unscaled time (the settings panel's own moves, the
// frame-rate readout) goes on. The time scale and the physics step in force when the first
// reason came are put back when the last one goes.
//
// One per world, a service that outlives scene loads: Of() finds it or installs it. The program
// calls it for the window's focus and a browser back end for a hidden tab (reason Away); the
// HUD calls it for its settings panel.
class GamePause {
 public:
  explicit GamePause(platform::World& world) : world_(world) {}

  static GamePause& Of(platform::World& world);

  // Holding a reason that already holds changes nothing.
  void Pause(PauseReason reason);
  // Letting go of a reason that does not hold changes nothing.
  void Resume(PauseReason reason);
  void Set(PauseReason reason, bool paused);

  bool IsPaused() const { return reasons_ != 0; }
  bool IsPausedFor(PauseReason reason) const;

 private:
  platform::World& world_;
  std::uint8_t reasons_ = 0;
  float heldTimeScale_ = 1.0f;
  float heldFixedStep_ = 0.0f;
};

}  // namespace Korvane::Main

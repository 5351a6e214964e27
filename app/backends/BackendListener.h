#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace app {

// The keys the program itself answers, whatever the scene.
enum class ProgramKey { Settings, Restart, Console, Screenshot };

// Receives what a backend's window reports. Positions are in window points with the origin at
// the top left (on a high-DPI screen a point may cover several pixels).
class BackendListener {
 public:
  virtual ~BackendListener() = default;

  virtual void PointerMoved(platform::Vec2 position) = 0;
  // Buttons: 0 left, 1 right, 2 middle.
  virtual void PointerButton(int button, bool down, platform::Vec2 position) = 0;
  // Positive: away from the player.
  virtual void Scrolled(float amount) = 0;
  virtual void TouchBegan(std::int64_t finger, platform::Vec2 position) = 0;
  virtual void TouchMoved(std::int64_t finger, platform::Vec2 position) = 0;
  virtual void TouchEnded(std::int64_t finger, platform::Vec2 position) = 0;
  virtual void KeyPressed(ProgramKey key) = 0;
  // The window lost its focus or was hidden (true), or has it back (false).
  virtual void AwayChanged(bool away) = 0;
};

}  // namespace app

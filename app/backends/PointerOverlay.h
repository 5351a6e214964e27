#pragma once

#include "platform/math/Math.h"

namespace app {

// Something drawn over the game that gets the window's pointer first (the console): while the
// pointer is over it, the game should not get it.
class PointerOverlay {
 public:
  virtual ~PointerOverlay() = default;

  // In window points.
  virtual void PointerMoved(platform::Vec2 position) = 0;
  // Buttons: 0 left, 1 right, 2 middle.
  virtual void PointerButton(int button, bool down) = 0;
  virtual void Scrolled(float amount) = 0;
  virtual bool WantsPointer() const = 0;
};

}  // namespace app

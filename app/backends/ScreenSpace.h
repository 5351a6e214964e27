#pragma once

#include "app/common/PixelSize.h"
#include "platform/math/Math.h"

namespace app {

// The screen as the game sees it: the window scaled so that its height is the reference
// height of a portrait phone, origin at the bottom left, +y up. Finger deltas are then the
// same for the same gesture whatever the window's size or pixel density.
class ScreenSpace {
 public:
  static constexpr float kReferenceHeight = 1920.0f;

  void SetWindow(PixelSize windowPoints) { window_ = windowPoints; }
  platform::Vec2 ScreenSize() const;
  // A window point (origin top left, y down) on the game's screen.
  platform::Vec2 ToScreen(platform::Vec2 windowPoint) const;

 private:
  float Scale() const;

  PixelSize window_{540, 960};
};

}  // namespace app

/*
 * Maps window points, with y down, to a screen of fixed reference height with y up.
 */
#include "app/backends/ScreenSpace.h"

namespace app {

float ScreenSpace::Scale() const {
  // A window without height gets scale 1, which avoids dividing by zero.
  return window_.height > 0 ? kReferenceHeight / static_cast<float>(window_.height) : 1.0f;
}

platform::Vec2 ScreenSpace::ScreenSize() const {
  const float scale = Scale();
  return {static_cast<float>(window_.width) * scale, static_cast<float>(window_.height) * scale};
}

platform::Vec2 ScreenSpace::ToScreen(platform::Vec2 windowPoint) const {
  const float scale = Scale();
  return {windowPoint.x * scale, (static_cast<float>(window_.height) - windowPoint.y) * scale};
}

}  // namespace app

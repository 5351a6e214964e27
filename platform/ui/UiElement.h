#pragma once

#include "platform/core/Component.h"
#include "platform/math/Geometry.h"

namespace platform {

class ScreenRect;

// Something the UI draws on its object's rectangle: a text label or an image. One per object;
// the drawing walk and the ray cast take the first. Data only: the program's renderer reads it.
class UiElement : public Component {
 public:
  Color color = Color::White();
  // Whether the UI ray cast can hit it (and so whether it catches presses for the controls
  // above it).
  bool raycastTarget = true;

  // The object's rectangle; null when it has none (then it is neither drawn nor hit).
  ScreenRect* Rect() const;
};

}  // namespace platform

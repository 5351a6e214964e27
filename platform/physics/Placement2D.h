#pragma once

#include "platform/math/Math.h"

namespace platform {

// Where something lies on the screen, in screen units: +x right, +y up, turned
// counterclockwise by `degrees`.
struct Placement2D {
  Vec2 position{0.0f};
  float degrees = 0.0f;
  Vec2 scale{1.0f};
};

// Anything that knows its own screen placement (the screen layout's rectangles, for one).
class ScreenPlacementSource {
 public:
  virtual ~ScreenPlacementSource() = default;
  virtual Placement2D ScreenPlacement() const = 0;
};

}  // namespace platform

#pragma once

#include "platform/math/Geometry.h"

namespace platform {

// The pointer as the physics world needs it each frame: the ray from the main camera through
// the pointer, and whether the pointer is pressed (a finger down, a mouse button held).
struct PointerSample {
  bool present = false;  // false: no pointer on the screen this frame
  Ray ray;
  bool pressed = false;
};

// Fed by the program's input layer, which owns the camera and the pointer. Register an
// implementation as a service under this interface:
// `world.SetService<PointerRaySource>(source)`. The physics world reads it once per frame,
// in the input stage.
class PointerRaySource {
 public:
  virtual ~PointerRaySource() = default;
  virtual PointerSample Sample() const = 0;
};

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

// One finger on the screen, as of this frame. Screen points are pixels from the bottom-left
// corner of the screen, +y up.
struct Finger {
  // The lowest index free when the finger touched; kept until it lifts, then free again.
  int index = 0;
  std::int64_t touchId = 0;  // the backend's own id
  Vec2 screenPosition{0.0f};
  // Where it was at the end of the previous frame; where it touched, in its first frame.
  Vec2 lastScreenPosition{0.0f};
  Vec2 startScreenPosition{0.0f};
  // screenPosition - lastScreenPosition: the movement during this frame, in pixels.
  Vec2 screenDelta{0.0f};
  bool wentDown = false;  // touched during this frame
  bool wentUp = false;    // lifted during this frame: this is its last frame
};

}  // namespace platform

#pragma once

#include "platform/math/Math.h"

namespace platform {

// An axis-aligned rectangle of the screen UI, by its lower-left and upper-right corners.
struct UiRect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Edges included; a rectangle of negative size holds nothing.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/physics/Placement2D.h"

namespace platform {

enum class ScreenShapeKind : std::uint8_t { Box, Circle };

// The shape of a screen collider in its placement's units (the placement's scale applies).
struct ScreenShape {
  ScreenShapeKind kind = ScreenShapeKind::Box;
  Vec2 size{1.0f};      // box: full size
  float radius = 0.5f;  // circle
};

// A screen collider's shape where it lies on the screen.
struct ScreenArea {
  ScreenShapeKind kind = ScreenShapeKind::Box;
  Vec2 center{0.0f};
  Vec2 axisX{1.0f, 0.0f};  // unit axes of a box
  Vec2 axisY{0.0f, 1.0f};
  Vec2 half{0.5f};      // box: half size along its axes
  float radius = 0.5f;  // circle
};

ScreenArea AreaOf(const ScreenShape& shape, Vec2 offset, const Placement2D& placement);
// Whether two areas share inner points; edges that only touch do not overlap.
bool Overlap(const ScreenArea& a, const ScreenArea& b);

}  // namespace platform

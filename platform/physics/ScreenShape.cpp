/*
 * Turns a shape, offset and placement into an area in screen units, then tests two areas for
 * overlap by their kinds. Comparisons are strict, so areas that only touch stay apart.
 */
#include "platform/physics/ScreenShape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/norm.hpp>

namespace platform {

namespace {

// Half the length of the box's shadow on the axis: a unit square turned 45 degrees gives about
// 0.707 along x.
float HalfWidthAlong(const ScreenArea& box, Vec2 axis) {
  return box.half.x * std::fabs(glm::dot(axis, box.axisX)) +
         box.half.y * std::fabs(glm::dot(axis, box.axisY));
}

bool BoxesOverlap(const ScreenArea& a, const ScreenArea& b) {
  const Vec2 between = b.center - a.center;
  // Two rectangles are apart exactly when a gap shows along one of their edge directions, so these
  // four axes are enough.
  for (const Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY}) {
    if (std::fabs(glm::dot(between, axis)) >= HalfWidthAlong(a, axis) + HalfWidthAlong(b, axis)) {
      return false;
    }
  }
  return true;
}

bool BoxCircleOverlap(const ScreenArea& box, const ScreenArea& circle) {
  const Vec2 offset = circle.center - box.center;
  const Vec2 local(glm::dot(offset, box.axisX), glm::dot(offset, box.axisY));
  // The closest box point to the circle's center: with half (1, 1) and center (3, 0) it is (1, 0),
  // so the radius must exceed 2.
  const Vec2 nearest = glm::clamp(local, -box.half, box.half);
  return glm::length2(local - nearest) < circle.radius * circle.radius;
}

}  // namespace

ScreenArea AreaOf(const ScreenShape& shape, Vec2 offset, const Placement2D& placement) {
  const float turn = glm::radians(placement.degrees);
  const Vec2 axisX(std::cos(turn), std::sin(turn));
  const Vec2 axisY(-axisX.y, axisX.x);
  // The offset is scaled, then turned: (1, 0) at scale 2 and 90 degrees moves the center by (0,
  // 2).
  const Vec2 scaled = offset * placement.scale;
  ScreenArea area;
  area.kind = shape.kind;
  area.center = placement.position + axisX * scaled.x + axisY * scaled.y;
  area.axisX = axisX;
  area.axisY = axisY;
  // A mirroring, negative scale must not make the half size negative, or the clamp in
  // BoxCircleOverlap would get crossed limits.
  area.half = glm::abs(shape.size * placement.scale) * 0.5f;
  area.radius = std::fabs(shape.radius) *
                std::max(std::fabs(placement.scale.x), std::fabs(placement.scale.y));
  return area;
}

bool Overlap(const ScreenArea& a, const ScreenArea& b) {
  const bool aCircle = a.kind == ScreenShapeKind::Circle;
  const bool bCircle = b.kind == ScreenShapeKind::Circle;
  if (aCircle && bCircle) {
    const float reach = a.radius + b.radius;
    return glm::length2(a.center - b.center) < reach * reach;
  }
  if (aCircle) {
    return BoxCircleOverlap(b, a);
  }
  if (bCircle) {
    return BoxCircleOverlap(a, b);
  }
  return BoxesOverlap(a, b);
}

}  // namespace platform

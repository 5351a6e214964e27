/*
 * Keeps a trail of timed positions, oldest first. Each late frame drops expired points, then may
 * append the current position; widths and bounds are worked out from that list on request.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/World.h"

namespace platform {

float TrailRenderer::WidthAtAge(float age) const {
  const float t = lifetime > 0.0f ? Clamp01(age / lifetime) : 1.0f;
  return startWidth + (endWidth - startWidth) * t;
}

float TrailRenderer::AgeOf(const Point& point) const {
  return static_cast<float>(GetWorld().Time().gameTime - point.time);
}

Bounds TrailRenderer::WorldBounds() const {
  if (points_.empty()) {
    return {Owner().transform.Position(), Vec3(0.0f)};
  }
  Bounds box{points_.front().position, Vec3(0.0f)};
  for (const Point& point : points_) {
    box.Encapsulate(point.position);
  }
  box.size += Vec3(std::max({startWidth, endWidth, 0.0f}));
  return box;
}

void TrailRenderer::OnLateFrame() {
  const double now = GetWorld().Time().gameTime;
  // Points are in time order, so everything before the first live one has expired; if none is
  // live, the whole list goes.
  const auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& point) {
    return now - point.time < static_cast<double>(lifetime);
  });
  points_.erase(points_.begin(), expired);
  if (!emitting || !(lifetime > 0.0f)) {
    return;
  }
  const Vec3 position = Owner().transform.Position();
  if (!points_.empty()) {
    const Vec3 step = position - points_.back().position;
    // Distance is measured from the last kept point, so slow movement adds up over frames until it
    // is enough.
    if (glm::dot(step, step) < minVertexDistance * minVertexDistance) {
      return;
    }
  }
  if (points_.size() == kMaxPoints) {
    points_.erase(points_.begin());
  }
  points_.push_back({position, now});
}

}  // namespace platform

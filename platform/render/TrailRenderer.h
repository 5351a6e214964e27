#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// A ribbon through the recent positions of its object, drawn with slot 0's material. Points
// are sampled in the late steps (after tweens have moved the object) whenever the object has
// moved `minVertexDistance` since the last one, and dropped once older than `lifetime` seconds
// of game time. The point list holds room for its most points from its creation (made with the
// level, or a pool's warm-up), so a trail's first points in play allocate nothing.
class TrailRenderer : public Renderer {
 public:
  struct Point {
    Vec3 position;
    double time;  // game time when sampled
  };

  float lifetime = 0.5f;
  float startWidth = 0.2f;  // width of a new point
  float endWidth = 0.0f;    // width of a point at the end of its life
  float minVertexDistance = 0.1f;
  bool emitting = true;  // false: no new points; the old ones still age away

  // Oldest first.
  const std::vector<Point>& Points() const { return points_; }
  float WidthAtAge(float age) const;
  float AgeOf(const Point& point) const;
  void Clear() { points_.clear(); }

  // The points' box, widened by half the widest width; a point at the object when empty.
  Bounds WorldBounds() const override;

  void OnCreate() override { points_.reserve(kMaxPoints); }
  // A trail switched back on (a pooled object reused elsewhere) starts afresh.
  void OnEnable() override { Clear(); }
  void OnLateFrame() override;

 private:
  // Caps a trail whose object moves every frame at a high frame rate.
  static constexpr std::size_t kMaxPoints = 512;

  std::vector<Point> points_;
};

}  // namespace platform

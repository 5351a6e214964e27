/*
 * Arithmetic for boxes, planes and colours. Boxes are stored as centre and size, so growing and
 * testing them goes through their corners.
 */
#include "platform/math/Geometry.h"

#include <cmath>

namespace platform {

Bounds Bounds::FromMinMax(Vec3 min, Vec3 max) {
  return {(min + max) * 0.5f, max - min};
}

// A default box is the single point at the origin, so adding (2, 2, 2) gives a box from 0 to 2.
void Bounds::Encapsulate(Vec3 point) {
  *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vec3 point) const {
  const Vec3 lo = Min();
  const Vec3 hi = Max();
  return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
         point.z >= lo.z && point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  // Boxes that only touch count as intersecting.
  const Vec3 aLo = Min();
  const Vec3 aHi = Max();
  const Vec3 bLo = other.Min();
  const Vec3 bHi = other.Max();
  return aLo.x <= bHi.x && aHi.x >= bLo.x && aLo.y <= bHi.y && aHi.y >= bLo.y && aLo.z <= bHi.z &&
         aHi.z >= bLo.z;
}

Plane Plane::FromNormalAndPoint(Vec3 normal, Vec3 point) {
  const Vec3 n = glm::normalize(normal);
  return {n, -glm::dot(n, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane gives no hit, even when it starts on it.
  if (std::abs(facing) < 1e-7f) {
    return std::nullopt;
  }
  // From height 5 straight down to a plane at height 0: -5 / -1 = 5.
  const float t = -SignedDistance(ray.origin) / facing;
  if (t < 0.0f) {
    return std::nullopt;
  }
  return t;
}

Color Color::Lerp(Color from, Color to, float t) {
  return FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace platform

#pragma once

#include <optional>

#include "platform/math/Math.h"

namespace platform {

// Axis-aligned box given by its centre and full size.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 size{0.0f};

  Vec3 Min() const { return center - size * 0.5f; }
  Vec3 Max() const { return center + size * 0.5f; }
  Vec3 Extents() const { return size * 0.5f; }
  static Bounds FromMinMax(Vec3 min, Vec3 max);

  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  bool Contains(Vec3 point) const;
  bool Intersects(const Bounds& other) const;
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal{0.0f, 1.0f, 0.0f};  // unit length
  float distance = 0.0f;          // the plane holds every p with dot(normal, p) + distance == 0

  static Plane FromNormalAndPoint(Vec3 normal, Vec3 point);
  float SignedDistance(Vec3 point) const { return glm::dot(normal, point) + distance; }
  // Distance along the ray to the plane, when the ray meets it in front of its origin.
  std::optional<float> Raycast(const Ray& ray) const;
};

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

  Vec4 ToVec4() const { return {r, g, b, a}; }
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  static Color Lerp(Color from, Color to, float t);
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform

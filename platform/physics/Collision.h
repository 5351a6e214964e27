#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/math/Math.h"

namespace platform {

class Collider;

// One point where two solid colliders touch, seen from the collider that receives the moment:
// the normal points from the other collider toward the receiver, and a negative separation is
// a penetration depth.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  float separation = 0.0f;
};

inline constexpr std::size_t kMaxContactPoints = 4;

// What a solid contact moment tells its receiver. Valid during the call only.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  // The receiver's velocity minus the other's, in units per second.
  Vec3 relativeVelocity{0.0f};
  std::array<ContactPoint, kMaxContactPoints> points{};
  std::size_t pointCount = 0;  // none in an end moment

  Collider& Other() const { return *collider; }
  std::span<const ContactPoint> Points() const { return {points.data(), pointCount}; }
};

}  // namespace platform

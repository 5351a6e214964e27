#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

enum class VolumeKind : std::uint8_t { Box, Sphere, Capsule };

// The shape of a 3D collider in its object's local units (the object's scale applies).
struct VolumeShape {
  VolumeKind kind = VolumeKind::Box;
  Vec3 size{1.0f};      // box: full size
  float radius = 0.5f;  // sphere and capsule
  float height = 2.0f;  // capsule: end to end, caps included
  Axis axis = Axis::Y;  // capsule: the local axis it lies along
};

}  // namespace platform

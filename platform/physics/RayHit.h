#pragma once

#include <cstdint>
#include <limits>

#include "platform/math/Math.h"
#include "platform/physics/LayerMatrix.h"

namespace platform {

class VolumeCollider;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

enum class TriggerHits : std::uint8_t { Include, Ignore };

// Which colliders a query sees. Queries ignore the layer matrix: only these layers count.
struct QueryFilter {
  LayerMask layers = kAllLayers;
  TriggerHits triggers = TriggerHits::Include;
};

struct RayHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};  // the surface's, facing the ray's origin
  float distance = 0.0f;          // from the ray's origin
  VolumeCollider* collider = nullptr;
};

}  // namespace platform

#pragma once

#include "platform/physics/VolumeCollider.h"

namespace platform {

// A sphere; under a non-uniform scale its radius follows the largest scale axis.
class SphereCollider : public VolumeCollider {
 public:
  struct Def {
    Vec3 center{0.0f};
    float radius = 0.5f;
    bool trigger = false;
  };

  SphereCollider();
  explicit SphereCollider(const Def& def);

  float Radius() const { return Shape().radius; }
  void SetRadius(float radius);
};

}  // namespace platform

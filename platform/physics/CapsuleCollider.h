#pragma once

#include "platform/physics/VolumeCollider.h"

namespace platform {

// A capsule along one local axis; `height` runs end to end, caps included, and is never less
// than the diameter. Under a non-uniform scale the radius follows the larger of the two other
// axes' scales.
class CapsuleCollider : public VolumeCollider {
 public:
  struct Def {
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Axis axis = Axis::Y;
    bool trigger = false;
  };

  CapsuleCollider();
  explicit CapsuleCollider(const Def& def);

  float Radius() const { return Shape().radius; }
  float Height() const { return Shape().height; }
  Axis Direction() const { return Shape().axis; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(Axis axis);
};

}  // namespace platform

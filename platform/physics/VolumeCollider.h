#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/VolumeShape.h"

namespace platform {

class PhysicsWorld;

// A collider of the 3D physics world: a shape at `center` in its object's local space,
// turning and scaling with the object. It joins the world's PhysicsWorld when it starts
// running and leaves it when it stops (disabled, deactivated or destroyed); a world without a
// PhysicsWorld logs a warning and the collider stays out of any simulation.
//
// With a RigidBody on the same object the collider moves with the body; without one it is
// fixed, and moving its transform by code or tweens moves it too (mirrored before each step).
class VolumeCollider : public Collider {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center);
  const VolumeShape& Shape() const { return shape_; }
  // Whether the collider is in a physics world right now.
  bool IsInWorld() const { return slot_ >= 0; }

 protected:
  VolumeCollider(const VolumeShape& shape, Vec3 center, bool trigger);
  void SetShape(const VolumeShape& shape);

 private:
  friend class VolumeRegistry;

  void OnEnable() override;
  void OnDisable() override;
  void TriggerSwitched() override;

  PhysicsWorld* physics_ = nullptr;  // while in the world
  std::int32_t slot_ = -1;
  VolumeShape shape_;
  Vec3 center_;
};

}  // namespace platform

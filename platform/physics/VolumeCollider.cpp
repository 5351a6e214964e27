/*
 * Enters a collider into the physics world's registry on enable and takes it out on disable. In
 * between, a new shape, center or trigger flag is stored first and then reported, so the registry
 * can read the current values.
 */
#include "platform/physics/VolumeCollider.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VolumeRegistry.h"

namespace platform {

VolumeCollider::VolumeCollider(const VolumeShape& shape, Vec3 center, bool trigger)
    : Collider(trigger), shape_(shape), center_(center) {}

void VolumeCollider::SetCenter(Vec3 center) {
  center_ = center;
  if (physics_ != nullptr) {
    physics_->Registry().Reshape(*this);
  }
}

void VolumeCollider::SetShape(const VolumeShape& shape) {
  shape_ = shape;
  if (physics_ != nullptr) {
    physics_->Registry().Reshape(*this);
  }
}

void VolumeCollider::OnEnable() {
  PhysicsWorld* physics = GetWorld().FindService<PhysicsWorld>();
  if (physics == nullptr) {
    GetWorld().Log().Warning("'{}' has a collider, but the world has no physics", Owner().name);
    // physics_ stays null, so later changes are only stored and OnDisable has nothing to remove.
    return;
  }
  physics_ = physics;
  physics_->Registry().Add(*this);
}

void VolumeCollider::OnDisable() {
  if (physics_ != nullptr) {
    physics_->Registry().Remove(*this);
    physics_ = nullptr;
  }
}

void VolumeCollider::TriggerSwitched() {
  if (physics_ != nullptr) {
    physics_->Registry().Reflag(*this);
  }
}

}  // namespace platform

/*
 * Stores a body's settings and, between OnEnable and OnDisable, passes changes to the physics
 * world's registry. While no collider carries the body, velocity_ holds its velocity; once one
 * does, Velocity() asks the registry instead.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VolumeRegistry.h"

namespace platform {

namespace {
constexpr float kLeastMass = 0.001f;

// Zero, negative, NaN and infinite masses all become 0.001, so dividing an impulse by mass_ never
// divides by zero.
float SafeMass(float mass) {
  return mass > kLeastMass && std::isfinite(mass) ? mass : kLeastMass;
}
}  // namespace

RigidBody::RigidBody() : RigidBody(Def{}) {}

RigidBody::RigidBody(const Def& def)
    : mass_(SafeMass(def.mass)),
      kinematic_(def.kinematic),
      gravity_(def.gravity),
      velocity_(def.velocity) {}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) {
    return;
  }
  // This has to run before the flag changes: without a carrier, Velocity() returns zero for a
  // kinematic body and the stored value would be lost.
  if (physics_ != nullptr && !kinematic_) {
    velocity_ = Velocity();  // the simulation's velocity, kept for when it turns dynamic again
  }
  kinematic_ = kinematic;
  MotionChanged();
}

void RigidBody::SetGravity(bool gravity) {
  if (gravity_ == gravity) {
    return;
  }
  gravity_ = gravity;
  if (physics_ != nullptr) {
    physics_->Registry().BodySettingsChanged(*this);
  }
}

void RigidBody::SetMass(float mass) {
  mass_ = SafeMass(mass);
  if (physics_ != nullptr) {
    physics_->Registry().BodySettingsChanged(*this);
  }
}

Vec3 RigidBody::Velocity() const {
  if (physics_ == nullptr || carrier_ < 0) {
    return kinematic_ ? Vec3(0.0f) : velocity_;
  }
  return physics_->Registry().VelocityOf(*this);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  if (physics_ != nullptr && !kinematic_) {
    physics_->Registry().SetVelocity(*this, velocity);
  }
}

void RigidBody::AddForce(Vec3 force) {
  // Outside a physics world a force is dropped, unlike an impulse, which is then added to the
  // stored velocity.
  if (physics_ != nullptr && !kinematic_) {
    physics_->Registry().AddForce(*this, force);
  }
}

void RigidBody::AddImpulse(Vec3 impulse) {
  if (kinematic_) {
    return;
  }
  if (physics_ != nullptr && carrier_ >= 0) {
    physics_->Registry().AddImpulse(*this, impulse);
  } else {
    // With no carrier the impulse goes into the stored velocity: 6 on a mass of 2 adds 3.
    velocity_ += impulse / mass_;
  }
}

void RigidBody::OnEnable() {
  physics_ = GetWorld().FindService<PhysicsWorld>();
  MotionChanged();
}

void RigidBody::OnDisable() {
  if (physics_ != nullptr) {
    // Read before physics_ is cleared, because afterwards Velocity() could only return the old
    // stored value.
    velocity_ = Velocity();
    physics_->Registry().BodyChanged(Owner());
    physics_ = nullptr;
  }
}

void RigidBody::MotionChanged() {
  if (physics_ != nullptr) {
    physics_->Registry().BodyChanged(Owner());
  }
}

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class PhysicsWorld;

// Makes the colliders of its own object a body. A kinematic body moves only when its
// transform is moved (by code or tweens) and pushes dynamic bodies without being pushed; a
// dynamic body is moved by the simulation (gravity, velocity, forces, contacts) and its pose is
// written back to the transform after each step. Either kind lets trigger contacts happen.
//
// A dynamic body is simulated through the first of its object's colliders that is in the
// world; any further colliders on that object follow the transform as kinematic parts.
class RigidBody : public Component {
 public:
  struct Def {
    float mass = 1.0f;
    bool kinematic = false;
    bool gravity = true;
    Vec3 velocity{0.0f};
  };

  RigidBody();
  explicit RigidBody(const Def& def);

  bool IsKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  bool UsesGravity() const { return gravity_; }
  void SetGravity(bool gravity);
  float Mass() const { return mass_; }
  // A mass that is not positive (or not a number) becomes the least mass, 0.001.
  void SetMass(float mass);

  // Units per second. A kinematic body reports how its transform moved during the last step;
  // a velocity set on it is kept for when it turns dynamic.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Acts on a dynamic body during the next step only; ignored by a kinematic one.
  void AddForce(Vec3 force);
  // Changes a dynamic body's velocity at once by impulse / mass.
  void AddImpulse(Vec3 impulse);

 private:
  friend class VolumeRegistry;

  void OnEnable() override;
  void OnDisable() override;
  void MotionChanged();

  PhysicsWorld* physics_ = nullptr;  // while running in a world with physics
  std::int32_t carrier_ = -1;        // slot of the collider that simulates this body
  float mass_;
  bool kinematic_;
  bool gravity_;
  Vec3 velocity_;
};

}  // namespace platform

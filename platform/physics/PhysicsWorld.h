#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/WorldSystem.h"
#include "platform/math/Geometry.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PointerTracker.h"
#include "platform/physics/RayHit.h"

namespace platform {

class BulletScene;
class VolumeRegistry;

// The 3D physics of a world, on Bullet. Add it before building the scene:
// `world.AddSystem<PhysicsWorld>()`; colliders and rigid bodies find it when they start running.
//
// Each physics step of the world's loop (fixed step, scaled by the time scale; a step of 0
// pauses): placements changed by code or tweens are mirrored into the simulation, the
// simulation runs one step (collision detection at its start), dynamic bodies' poses are
// written back to their transforms, and the contact moments of the step are delivered.
//
// Contact rule: a pair of colliders on layers that meet produces trigger moments when at least
// one of them is a trigger and at least one has a rigid body (kinematic counts), and collision
// moments when both are solid and at least one is a dynamic body. No other pair is ever tested.
// See docs/physics.md for the moments a disabled, deactivated or destroyed collider produces.
class PhysicsWorld : public WorldSystem {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  void SetGravity(Vec3 gravity);
  Vec3 Gravity() const;

  const LayerMatrix& Layers() const { return layers_; }
  void SetLayersMeet(int a, int b, bool meet);

  // The nearest collider along the ray within `maxDistance` (kUnbounded: no limit). Sees the
  // colliders where they are now, even if they moved since the last step.
  std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kUnbounded,
                                const QueryFilter& filter = {});
  // Every collider touching the sphere, or inside it.
  std::vector<VolumeCollider*> OverlapSphere(Vec3 center, float radius,
                                             const QueryFilter& filter = {});

  // The layers the pointer's ray sees.
  void SetPointerLayers(LayerMask layers) { pointer_.layers = layers; }

  std::size_t ColliderCount() const;
  // Contacts being tracked (trigger and solid), for tests and benchmarks.
  std::size_t ContactCount() const { return book_.PairCount(); }

  void StepPhysics(World& world, float step) override;
  void DeliverInput(World& world) override;

 private:
  friend class VolumeCollider;
  friend class RigidBody;

  VolumeRegistry& Registry() { return *registry_; }

  LayerMatrix layers_;
  ContactBook book_;
  ContactQueue queue_;
  PointerTracker pointer_;
  std::unique_ptr<BulletScene> scene_;
  std::unique_ptr<VolumeRegistry> registry_;  // destroyed first: it takes its bodies out
};

}  // namespace platform

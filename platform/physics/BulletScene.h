#pragma once

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/physics/LayeredBroadphase.h"

namespace platform {

// What the pair filter knows of a collision object, kept in its second user index.
enum BodyTrait : int {
  kTriggerTrait = 1 << 0,
  kBodyTrait = 1 << 1,     // has a rigid body, kinematic or dynamic
  kDynamicTrait = 1 << 2,  // moved by the simulation
};

// Whether a pair of collision objects can produce contact moments: at least one trigger and at
// least one rigid body, or two solids of which one is dynamic. Every other pair is dropped
// when the broadphase finds it, so it never reaches the narrowphase.
bool PairProducesMoments(int traitsA, int traitsB);

// The Bullet side of the physics world: collision configuration, dispatcher, broadphase,
// solver and dynamics world, with the layer and moment filter installed on the pair cache.
// Knows nothing of scene objects.
class BulletScene {
 public:
  BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;
  ~BulletScene();

  void SetGravity(Vec3 gravity);
  Vec3 Gravity() const { return gravity_; }

  void Add(btRigidBody& body, int group, int mask);
  void Remove(btRigidBody& body);
  // After moving an object that the simulation does not move by itself (a fixed or kinematic
  // one): a step refreshes the bounds of awake dynamic bodies only.
  void UpdateBounds(btCollisionObject& object);

  // Collision detection only, for steps with no dynamic body.
  void Detect();
  // One simulation step of `step` seconds, with collision detection at its start.
  void Simulate(float step);

  btDispatcher& Dispatcher() { return *dispatcher_; }
  btBroadphaseInterface& Broadphase() { return *broadphase_; }
  const btCollisionWorld& CollisionWorld() const { return *world_; }
  // Bounds of everything in the scene; false when it is empty.
  bool Bounds(Vec3& min, Vec3& max) const;

 private:
  struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
  };

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  // Sphere against box is exact and cheap in closed form; the default configuration would run
  // the general convex test with its margins (rounded box edges) and penetration search.
  btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_;
  btSphereBoxCollisionAlgorithm::CreateFunc boxSphere_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  PairFilter filter_;  // outlives the broadphase's pair cache, which points to it
  std::unique_ptr<LayeredBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::vector<btRigidBody*> dynamic_;  // in the world and moved by the simulation
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  int objectCount_ = 0;
};

}  // namespace platform

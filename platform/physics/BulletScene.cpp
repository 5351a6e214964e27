#include "platform/physics/BulletScene.h"

#include <algorithm>

#include "platform/physics/BulletConvert.h"

namespace platform {

namespace {

// Bullet refreshes the broadphase bounds of every awake object at each step, and kinematic
// bodies never sleep: a thousand pooled projectiles parked below the world would be re-bounded
// every step for nothing. Here a step refreshes only awake dynamic bodies (the simulation moves
// them), from a list of its own, so that the kinematic ones are not even looked at; fixed and
// kinematic colliders are refreshed by the registry when their placement changes.
class MovedBoundsWorld : public btDiscreteDynamicsWorld {
 public:
  MovedBoundsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                   btConstraintSolver* solver, btCollisionConfiguration* configuration,
                   const std::vector<btRigidBody*>& dynamic)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), dynamic_(dynamic) {}

  void updateAabbs() override {
    for (btRigidBody* body : dynamic_) {
      if (body->isActive()) {
        updateSingleAabb(body);
      }
    }
  }

 private:
  const std::vector<btRigidBody*>& dynamic_;
};

}  // namespace

bool PairProducesMoments(int traitsA, int traitsB) {
  const int either = traitsA | traitsB;
  if ((either & kTriggerTrait) != 0) {
    return (either & kBodyTrait) != 0;
  }
  return (either & kDynamicTrait) != 0;
}

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                      btBroadphaseProxy* b) const {
  if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
      (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) {
    return false;
  }
  const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
  const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
  return PairProducesMoments(objectA->getUserIndex2(), objectB->getUserIndex2());
}

BulletScene::BulletScene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      // A moving proxy's broadphase box reaches four of its moves ahead, so it changes place
      // in its tree (with a search for new pairs) only every few steps.
      broadphase_(std::make_unique<LayeredBroadphase>(4.0f)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<MovedBoundsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                configuration_.get(), dynamic_)) {
  boxSphere_.m_swapped = true;
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           &sphereBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           &boxSphere_);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  world_->setGravity(ToBullet(gravity_));
}

BulletScene::~BulletScene() = default;

void BulletScene::SetGravity(Vec3 gravity) {
  gravity_ = gravity;
  world_->setGravity(ToBullet(gravity));
}

void BulletScene::Add(btRigidBody& body, int group, int mask) {
  world_->addRigidBody(&body, group, mask);
  ++objectCount_;
  if (!body.isStaticOrKinematicObject()) {
    dynamic_.push_back(&body);
  }
}

void BulletScene::Remove(btRigidBody& body) {
  world_->removeRigidBody(&body);
  --objectCount_;
  const auto found = std::find(dynamic_.begin(), dynamic_.end(), &body);
  if (found != dynamic_.end()) {
    *found = dynamic_.back();
    dynamic_.pop_back();
  }
}

void BulletScene::UpdateBounds(btCollisionObject& object) {
  world_->updateSingleAabb(&object);
}

void BulletScene::Detect() {
  world_->performDiscreteCollisionDetection();
}

void BulletScene::Simulate(float step) {
  world_->stepSimulation(step, 0, step);
}

bool BulletScene::Bounds(Vec3& min, Vec3& max) const {
  if (objectCount_ == 0) {
    return false;
  }
  btVector3 low;
  btVector3 high;
  broadphase_->getBroadphaseAabb(low, high);
  min = FromBullet(low);
  max = FromBullet(high);
  return true;
}

}  // namespace platform

/*
 * Runs the physics step and answers ray and sphere queries on one Bullet scene. A step goes
 * through a fixed order: push the registry, simulate or only detect, scan the contacts into the
 * queue, deliver them. Queries push with a step of zero before they read the scene. Bullet objects
 * carry their registry slot as user index, which is how a hit finds its collider again.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/norm.hpp>

#include "platform/core/World.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/ContactScan.h"
#include "platform/physics/PointerRaySource.h"
#include "platform/physics/SphereOverlap.h"
#include "platform/physics/VolumeCollider.h"
#include "platform/physics/VolumeRegistry.h"

namespace platform {

namespace {

// The layer is read from the broadphase handle, so the object must have a proxy. A group of 4
// passes a filter whose layers are 0b0110 and fails one of 0b0011.
bool Passes(const btCollisionObject& object, const QueryFilter& filter) {
  const auto layer = static_cast<LayerMask>(object.getBroadphaseHandle()->m_collisionFilterGroup);
  if ((layer & filter.layers) == 0) {
    return false;
  }
  return filter.triggers == TriggerHits::Include || (object.getUserIndex2() & kTriggerTrait) == 0;
}

// Nearest hit, seeing only the filter's layers (not the layer matrix).
struct NearestRayHit : btCollisionWorld::ClosestRayResultCallback {
  NearestRayHit(const btVector3& from, const btVector3& to, const QueryFilter& query)
      : ClosestRayResultCallback(from, to), filter(query) {}

  // Replaces Bullet's own group and mask test, so the ray's default group and mask play no part.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Passes(*static_cast<const btCollisionObject*>(proxy->m_clientObject), filter);
  }

  QueryFilter filter;
};

// Only collects candidates. The trees hold loose boxes, so a gathered object may lie outside the
// box asked for and still needs a test against its shape.
struct BoundsGather : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }

  std::vector<const btCollisionObject*> found;
};

// How far a ray must reach from `origin` to leave the box in every direction.
float ReachThrough(Vec3 origin, Vec3 min, Vec3 max) {
  float farthest = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the corner number choose max or min per axis: corner 5 is max x, min y, max z.
    // No point of a box is farther away than its farthest corner.
    const Vec3 point((corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                     (corner & 4) != 0 ? max.z : min.z);
    farthest = std::max(farthest, glm::length(point - origin));
  }
  // The extra unit ends the ray beyond the box: from the origin, a farthest corner at (3, 4, 0)
  // gives 6.
  return farthest + 1.0f;
}

}  // namespace

// The registry is handed *scene_, so scene_ must be declared before registry_ in the class.
PhysicsWorld::PhysicsWorld()
    : scene_(std::make_unique<BulletScene>()),
      registry_(std::make_unique<VolumeRegistry>(*scene_, book_, queue_, layers_)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vec3 gravity) {
  scene_->SetGravity(gravity);
}

Vec3 PhysicsWorld::Gravity() const {
  return scene_->Gravity();
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
  // The table changes first, because the registry was built with it and is told afterwards.
  layers_.SetMeets(a, b, meet);
  registry_->LayersChanged();
}

std::size_t PhysicsWorld::ColliderCount() const {
  return registry_->Count();
}

void PhysicsWorld::StepPhysics(World& world, float step) {
  // Written as a negation so that a NaN step is turned away too.
  if (!(step > 0.0f)) {
    return;
  }
  registry_->Push(step);
  if (registry_->HasDynamicBodies()) {
    scene_->Simulate(step);
    registry_->Pull();
  } else {
    scene_->Detect();
  }
  ScanContacts(*scene_, *registry_, book_, queue_);
  // Comes last, when the scan no longer walks the manifolds, since a receiver may destroy
  // colliders.
  queue_.Deliver(world.Log());
}

void PhysicsWorld::DeliverInput(World& world) {
  const PointerRaySource* source = world.FindService<PointerRaySource>();
  // Without a source the pointer is still updated, with a default sample.
  pointer_.Update(source != nullptr ? source->Sample() : PointerSample{}, *this, world.Log());
}

std::optional<RayHit> PhysicsWorld::CastRay(const Ray& ray, float maxDistance,
                                            const QueryFilter& filter) {
  const float length = glm::length(ray.direction);
  // Turns away zero, NaN and infinite directions, which cannot be normalized, and a NaN distance.
  // An infinite distance passes and is cut down below.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f)) {
    return std::nullopt;
  }
  registry_->Push(0.0f);
  const Vec3 direction = ray.direction / length;
  float reach = maxDistance;
  // An infinite reach would give no usable end point (infinity times a zero component is NaN), so
  // the ray is made just long enough to pass through the scene's bounds.
  if (!std::isfinite(reach)) {
    Vec3 min;
    Vec3 max;
    if (!scene_->Bounds(min, max)) {
      return std::nullopt;
    }
    reach = ReachThrough(ray.origin, min, max);
  }
  const btVector3 from = ToBullet(ray.origin);
  const btVector3 to = ToBullet(ray.origin + direction * reach);
  NearestRayHit result(from, to, filter);
  scene_->CollisionWorld().rayTest(from, to, result);
  if (!result.hasHit()) {
    return std::nullopt;
  }
  const auto id = static_cast<std::uint32_t>(result.m_collisionObject->getUserIndex());
  return RayHit{.point = FromBullet(result.m_hitPointWorld),
                .normal = glm::normalize(FromBullet(result.m_hitNormalWorld)),
                .distance = result.m_closestHitFraction * reach,
                .collider = registry_->At(id).collider};
}

std::vector<VolumeCollider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                         const QueryFilter& filter) {
  std::vector<VolumeCollider*> touching;
  // A radius of zero is allowed and asks about a single point. The squared length also catches a
  // center with a NaN or infinite component.
  if (!(radius >= 0.0f) || !std::isfinite(radius) || !std::isfinite(glm::length2(center))) {
    return touching;
  }
  registry_->Push(0.0f);
  BoundsGather gather;
  scene_->Broadphase().aabbTest(ToBullet(center - Vec3(radius)), ToBullet(center + Vec3(radius)),
                                gather);
  for (const btCollisionObject* object : gather.found) {
    // The filter goes first, so that the shape test runs only for objects it lets through.
    if (Passes(*object, filter) &&
        SphereTouches(*object->getCollisionShape(), object->getWorldTransform(), center, radius)) {
      touching.push_back(
          registry_->At(static_cast<std::uint32_t>(object->getUserIndex())).collider);
    }
  }
  return touching;
}

}  // namespace platform

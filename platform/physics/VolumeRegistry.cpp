/*
 * Gives each joined collider a Bullet body and keeps the two in step. Push carries changed
 * transforms, layers and scales into Bullet before a step or query, and Pull carries the poses of
 * awake dynamic bodies back after the simulation. A slot's id links its collider, its Bullet body,
 * the contact book and the list of dynamic slots, so these change together. Changes of shape,
 * trigger flag or motion go through ApplyMotion, which takes the body out of the scene, sets it up
 * again and reinserts it.
 */
#include "platform/physics/VolumeRegistry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ContactBook.h"
#include "platform/physics/ContactQueue.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/VolumeCollider.h"

namespace platform {

namespace {

// Shapes never shrink below this, so a zero size or scale still gives Bullet a valid shape.
constexpr float kLeastExtent = 1e-4f;
constexpr float kAngularDamping = 0.05f;

// Drops the sign, so a mirrored scale of -2 counts as 2; NaN and infinity become the least extent.
float Length(float value) {
  return std::isfinite(value) ? std::max(std::fabs(value), kLeastExtent) : kLeastExtent;
}

Vec3 Lengths(Vec3 v) {
  return {Length(v.x), Length(v.y), Length(v.z)};
}

std::unique_ptr<btCollisionShape> MakeShape(const VolumeShape& shape, Vec3 scale) {
  const Vec3 s = Lengths(scale);
  switch (shape.kind) {
    case VolumeKind::Box: {
      // Bullet boxes take half sizes: a size of 2 under a scale of 3 gives a half size of 3.
      const Vec3 half = Lengths(shape.size * s * 0.5f);
      return std::make_unique<btBoxShape>(ToBullet(half));
    }
    case VolumeKind::Sphere:
      return std::make_unique<btSphereShape>(Length(shape.radius * std::max({s.x, s.y, s.z})));
    case VolumeKind::Capsule: {
      const int along = static_cast<int>(shape.axis);
      // These are the two axes across the capsule: with along at 2 the indices are 0 and 1. The
      // larger scale wins, as the caps must stay round.
      const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
      const float radius = Length(shape.radius * across);
      // Bullet's capsule height leaves out the caps. At scale 1, height 2 and radius 0.5 leave a
      // cylinder of 1; a height of 0.5 would go negative, so it is held at 0 and the capsule
      // becomes a ball.
      const float cylinder = std::max(0.0f, Length(shape.height * s[along]) - 2.0f * radius);
      switch (shape.axis) {
        case Axis::X:
          return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Axis::Y:
          return std::make_unique<btCapsuleShape>(radius, cylinder);
        case Axis::Z:
          return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      }
    }
  }
  // Reached only when the kind or axis holds a value outside its enum.
  return std::make_unique<btSphereShape>(kLeastExtent);
}

}  // namespace

VolumeRegistry::VolumeRegistry(BulletScene& scene, ContactBook& book, ContactQueue& queue,
                               const LayerMatrix& layers)
    : scene_(scene), book_(book), queue_(queue), layers_(layers) {}

// Colliders still joined are told they are out, so a later Remove on one does not reach into this
// registry.
VolumeRegistry::~VolumeRegistry() {
  for (VolumeSlot& slot : slots_.All()) {
    if (slot.collider != nullptr) {
      Extract(slot);
      slot.collider->slot_ = -1;
      slot.collider->physics_ = nullptr;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Joining and leaving

void VolumeRegistry::Add(VolumeCollider& collider) {
  if (collider.slot_ >= 0) {
    return;
  }
  const std::uint32_t id = slots_.Acquire();
  VolumeSlot& slot = slots_[id];
  const Transform& transform = collider.Owner().transform;
  slot.collider = &collider;
  slot.owner = &collider.Owner();
  slot.layer = collider.Owner().Layer();
  slot.scale = transform.LossyScale();
  slot.basis = glm::mat3(transform.LocalToWorld());
  slot.seenVersion = transform.PlacementVersion();
  collider.slot_ = static_cast<std::int32_t>(id);
  BuildShape(slot);
  slot.object = std::make_unique<btRigidBody>(
      btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, slot.shape.get()));
  // ApplyMotion reads the slot id back from the user index, so it must be set before the first
  // call.
  slot.object->setUserIndex(static_cast<int>(id));
  slot.motion = Motion::Fixed;
  ApplyMotion(slot, Motion::Fixed, nullptr);
  // The collider entered as fixed; this finds its object's running body, if any, and reclassifies
  // it. It needs slot_ to be set already, because the walk skips colliders without a slot.
  BodyChanged(collider.Owner());
  collider.Receivers().Prepare(collider.Owner());
  book_.MakeRoomFor(id);
}

void VolumeRegistry::Remove(VolumeCollider& collider) {
  if (collider.slot_ < 0) {
    return;
  }
  const auto id = static_cast<std::uint32_t>(collider.slot_);
  // The callback looks both colliders up by slot, so contacts end while this slot is still filled.
  EndContacts(id);
  VolumeSlot& slot = slots_[id];
  Extract(slot);
  if (slot.motion == Motion::Dynamic) {
    // Push and Pull use the Bullet object of every id in this list, so a stale id would lead them
    // to a body that is gone.
    std::erase(dynamic_, id);
  }
  RigidBody* body = slot.body;
  slot.object.reset();  // the body before the shape it holds
  slot.shape.reset();
  slots_.Release(id);
  collider.slot_ = -1;
  // With slot_ already -1, the walk passes over this collider and picks the next joined one; if
  // there is none, the rigid body's carrier becomes -1.
  if (body != nullptr && body->carrier_ == static_cast<std::int32_t>(id)) {
    BodyChanged(collider.Owner());  // another collider of the object may carry the body now
  }
}

void VolumeRegistry::EndContacts(std::uint32_t id) {
  book_.Forget(id, [this](std::uint32_t first, std::uint32_t second, ContactKind kind) {
    queue_.Add(kind, ContactMoment::End, *slots_[first].collider, *slots_[second].collider);
  });
}

void VolumeRegistry::Reshape(VolumeCollider& collider) {
  if (collider.slot_ < 0) {
    return;
  }
  VolumeSlot& slot = slots_[static_cast<std::uint32_t>(collider.slot_)];
  Extract(slot);
  // The Bullet body holds a plain pointer to its shape, so the old shape has to live until
  // setCollisionShape has replaced it.
  const std::unique_ptr<btCollisionShape> old = std::move(slot.shape);
  BuildShape(slot);
  slot.object->setCollisionShape(slot.shape.get());
  ApplyMotion(slot, slot.motion, slot.body);
}

void VolumeRegistry::Reflag(VolumeCollider& collider) {
  if (collider.slot_ < 0) {
    return;
  }
  const auto id = static_cast<std::uint32_t>(collider.slot_);
  EndContacts(id);
  // Motion and body stay as they are; applying them again recomputes the no-response flag and the
  // traits from the new trigger setting.
  VolumeSlot& slot = slots_[id];
  ApplyMotion(slot, slot.motion, slot.body);
}

// ---------------------------------------------------------------------------------------------
// Rigid bodies

// Runs at every spawn and return of a pooled body, so it walks the object's components in
// place instead of listing them.
void VolumeRegistry::BodyChanged(SceneObject& object) {
  // Two passes, because components can come in any order: the first finds the first running body
  // and the first joined collider, the second applies the result to all of them.
  RigidBody* body = nullptr;
  std::int32_t carrier = -1;
  object.ForEachComponent([&body, &carrier](Component& component) {
    if (auto* each = dynamic_cast<RigidBody*>(&component)) {
      if (body == nullptr && each->IsRunning()) {
        body = each;
      }
    } else if (auto* collider = dynamic_cast<VolumeCollider*>(&component)) {
      if (carrier < 0 && collider->slot_ >= 0) {
        carrier = collider->slot_;
      }
    }
  });
  object.ForEachComponent([this, body, carrier](Component& component) {
    if (auto* each = dynamic_cast<RigidBody*>(&component)) {
      each->carrier_ = each == body ? carrier : -1;
      return;
    }
    auto* collider = dynamic_cast<VolumeCollider*>(&component);
    if (collider == nullptr || collider->slot_ < 0) {
      return;
    }
    VolumeSlot& slot = slots_[static_cast<std::uint32_t>(collider->slot_)];
    // One collider at most is simulated. With a non-kinematic body and colliders in slots 4 and 7,
    // visited in that order, 4 becomes Dynamic and 7 Kinematic, following the transform that 4
    // drives.
    Motion motion = Motion::Fixed;
    if (body != nullptr) {
      motion =
          !body->IsKinematic() && collider->slot_ == carrier ? Motion::Dynamic : Motion::Kinematic;
    }
    if (slot.motion != motion || slot.body != body) {
      ApplyMotion(slot, motion, body);
    }
  });
}

void VolumeRegistry::BodySettingsChanged(RigidBody& body) {
  btRigidBody* object = DynamicObjectOf(body);
  if (object == nullptr) {
    return;
  }
  // ApplyMotion restarts the body from velocity_, so the live velocity is saved there first;
  // otherwise a change of mass would bring back an older speed.
  body.velocity_ = FromBullet(object->getLinearVelocity());
  VolumeSlot& slot = slots_[static_cast<std::uint32_t>(body.carrier_)];
  ApplyMotion(slot, Motion::Dynamic, &body);
}

// Null without a carrier or while the carrier is not dynamic, which makes the velocity, force and
// impulse setters do nothing then.
btRigidBody* VolumeRegistry::DynamicObjectOf(const RigidBody& body) const {
  if (body.carrier_ < 0) {
    return nullptr;
  }
  const VolumeSlot& slot = slots_[static_cast<std::uint32_t>(body.carrier_)];
  return slot.motion == Motion::Dynamic ? slot.object.get() : nullptr;
}

Vec3 VolumeRegistry::StepVelocityOf(const VolumeSlot& slot) const {
  return slot.motion == Motion::Fixed ? Vec3(0.0f) : slot.velocity;
}

Vec3 VolumeRegistry::VelocityOf(const RigidBody& body) const {
  if (body.carrier_ < 0) {
    return Vec3(0.0f);
  }
  const VolumeSlot& slot = slots_[static_cast<std::uint32_t>(body.carrier_)];
  // Dynamic bodies answer with Bullet's current velocity, so a SetVelocity shows at once, while
  // StepVelocityOf keeps the value from the last step's Push.
  return slot.motion == Motion::Dynamic ? FromBullet(slot.object->getLinearVelocity())
                                        : StepVelocityOf(slot);
}

void VolumeRegistry::SetVelocity(RigidBody& body, Vec3 velocity) {
  if (btRigidBody* object = DynamicObjectOf(body)) {
    object->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so it has to be woken for the new velocity to take
    // effect.
    object->activate(true);
  }
}

void VolumeRegistry::AddForce(RigidBody& body, Vec3 force) {
  if (btRigidBody* object = DynamicObjectOf(body)) {
    object->applyCentralForce(ToBullet(force));
    object->activate(true);
  }
}

void VolumeRegistry::AddImpulse(RigidBody& body, Vec3 impulse) {
  if (btRigidBody* object = DynamicObjectOf(body)) {
    object->applyCentralImpulse(ToBullet(impulse));
    object->activate(true);
  }
}

// ---------------------------------------------------------------------------------------------
// Bullet bodies

void VolumeRegistry::BuildShape(VolumeSlot& slot) {
  slot.shape = MakeShape(slot.collider->Shape(), slot.scale);
}

int VolumeRegistry::TraitsOf(const VolumeSlot& slot) const {
  int traits = slot.collider->IsTrigger() ? kTriggerTrait : 0;
  if (slot.body != nullptr) {
    traits |= kBodyTrait;
  }
  if (slot.motion == Motion::Dynamic) {
    traits |= kDynamicTrait;
  }
  return traits;
}

void VolumeRegistry::ApplyMotion(VolumeSlot& slot, Motion motion, RigidBody* body) {
  Extract(slot);
  const auto id = static_cast<std::uint32_t>(slot.object->getUserIndex());
  // Compares the old motion with the new one, so it must run before slot.motion is assigned; an
  // unchanged motion leaves the list alone.
  if (slot.motion == Motion::Dynamic && motion != Motion::Dynamic) {
    std::erase(dynamic_, id);
  } else if (slot.motion != Motion::Dynamic && motion == Motion::Dynamic) {
    dynamic_.push_back(id);
  }
  slot.motion = motion;
  slot.body = body;

  btRigidBody& object = *slot.object;
  const btVector3 zero(0.0f, 0.0f, 0.0f);
  int flags = object.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (motion == Motion::Dynamic) {
    btVector3 inertia = zero;
    slot.shape->calculateLocalInertia(body->Mass(), inertia);
    object.setMassProps(body->Mass(), inertia);
    object.updateInertiaTensor();
    object.setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic term, which costs every step
    // Follows setMassProps because Bullet turns this acceleration into a force using the mass.
    object.setGravity(body->UsesGravity() ? ToBullet(scene_.Gravity()) : zero);
    object.setLinearVelocity(ToBullet(body->velocity_));
    object.setAngularVelocity(zero);
    object.setDamping(0.0f, kAngularDamping);
  } else {
    object.setMassProps(0.0f, zero);
    object.setLinearVelocity(zero);
    object.setAngularVelocity(zero);
    flags |= motion == Motion::Fixed ? btCollisionObject::CF_STATIC_OBJECT
                                     : btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  if (slot.collider->IsTrigger()) {
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  }
  // Written after setMassProps, which changes the static flag by itself: a mass of zero sets it,
  // even for a kinematic body.
  object.setCollisionFlags(flags);
  object.setUserIndex2(TraitsOf(slot));

  const btTransform pose = PoseOf(slot);
  object.setWorldTransform(pose);
  // Both transforms get the same pose, so Bullet does not read the placement as movement;
  // lastPosition below does the same for the measured velocity.
  object.setInterpolationWorldTransform(pose);
  slot.lastPosition = FromBullet(pose.getOrigin());
  slot.velocity = Vec3(0.0f);
  slot.measure = false;
  Insert(slot);
}

void VolumeRegistry::Insert(VolumeSlot& slot) {
  btRigidBody& object = *slot.object;
  // The group is the collider's own layer bit and the mask is the row of layers it meets. Bullet
  // takes both on insertion, so a change to either needs the body taken out and put back.
  scene_.Add(object, static_cast<int>(LayerBit(slot.layer)),
             static_cast<int>(layers_.Row(slot.layer)));
  slot.inScene = true;
  switch (slot.motion) {
    case Motion::Fixed:
      object.forceActivationState(ISLAND_SLEEPING);
      break;
    case Motion::Kinematic:
      // A kinematic body must never fall asleep, or it would stop finding contacts.
      object.forceActivationState(DISABLE_DEACTIVATION);
      break;
    case Motion::Dynamic:
      // A body that was kinematic still holds DISABLE_DEACTIVATION, which activate cannot replace,
      // so the state is forced first; activate then resets the idle timer.
      object.forceActivationState(ACTIVE_TAG);
      object.activate(true);
      break;
  }
}

void VolumeRegistry::Extract(VolumeSlot& slot) {
  // The flag lets callers extract twice, as Reshape does through ApplyMotion, or before the first
  // insertion.
  if (slot.inScene) {
    scene_.Remove(*slot.object);
    slot.inScene = false;
  }
}

void VolumeRegistry::LayersChanged() {
  for (VolumeSlot& slot : slots_.All()) {
    if (slot.collider != nullptr) {
      Extract(slot);
      Insert(slot);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Placements

btTransform VolumeRegistry::PoseOf(VolumeSlot& slot) {
  const Transform& transform = slot.owner->transform;
  slot.poseRotation = transform.Rotation();
  return btTransform(ToBullet(slot.poseRotation),
                     ToBullet(transform.PointToWorld(slot.collider->Center())));
}

void VolumeRegistry::Push(float step) {
  const bool forQuery = !(step > 0.0f);
  if (forQuery && boundsStale_) {
    // The simulation moved dynamic bodies without refreshing their bounds in the broadphase,
    // which queries search; steps refresh them anyway, so only queries pay for this.
    for (const std::uint32_t id : dynamic_) {
      if (slots_[id].object->isActive()) {
        scene_.UpdateBounds(*slots_[id].object);
      }
    }
    boundsStale_ = false;
  }
  for (VolumeSlot& slot : slots_.All()) {
    if (slot.owner == nullptr) {
      continue;
    }
    const SceneObject& owner = *slot.owner;
    if (owner.Layer() != slot.layer) {
      slot.layer = owner.Layer();
      Extract(slot);
      Insert(slot);
    }
    const std::uint32_t version = owner.transform.PlacementVersion();
    if (version != slot.seenVersion) {
      slot.seenVersion = version;
      Place(slot, forQuery);
    }
    // A query leaves the flag set, so a move made before it is still measured by the next step.
    if (slot.measure && !forQuery) {  // the flag first: most colliders stand still
      const Vec3 position = FromBullet(slot.object->getWorldTransform().getOrigin());
      // Moving 0.1 units in a step of 0.02 gives 5 units per second. If the next step finds no
      // move, the velocity becomes zero and measuring stops.
      slot.velocity = (position - slot.lastPosition) / step;
      slot.lastPosition = position;
      slot.measure = slot.velocity != Vec3(0.0f);
    }
  }
  if (!forQuery) {
    // Taken before the simulation runs, so contacts can be judged by the speed before the impact
    // rather than after it.
    for (const std::uint32_t id : dynamic_) {
      slots_[id].velocity = FromBullet(slots_[id].object->getLinearVelocity());
    }
  }
}

void VolumeRegistry::Place(VolumeSlot& slot, bool forQuery) {
  const Transform& transform = slot.owner->transform;
  const glm::mat3 basis(transform.LocalToWorld());
  // A turn changes the basis too, so the scale is compared separately, with a tolerance that keeps
  // rounding from rebuilding the shape.
  if (basis != slot.basis) {
    slot.basis = basis;
    const Vec3 scale = transform.LossyScale();
    if (!Approximately(scale, slot.scale, 1e-6f)) {
      slot.scale = scale;
      // Reshape also sets the pose and reinserts the body, so nothing is left to do here.
      Reshape(*slot.collider);
      return;
    }
  }
  btRigidBody& object = *slot.object;
  // Dynamic bodies are left out because Bullet turns them, so poseRotation may no longer match
  // their pose.
  if (slot.motion != Motion::Dynamic && transform.Rotation() == slot.poseRotation) {
    object.getWorldTransform().setOrigin(ToBullet(transform.PointToWorld(slot.collider->Center())));
  } else {
    object.setWorldTransform(PoseOf(slot));
  }
  switch (slot.motion) {
    case Motion::Fixed:
      object.setInterpolationWorldTransform(object.getWorldTransform());
      break;
    case Motion::Kinematic:
      slot.measure = true;  // the step measures its motion from the previous pose
      break;
    case Motion::Dynamic:
      object.setInterpolationWorldTransform(object.getWorldTransform());
      object.activate(true);
      break;
  }
  // A step refreshes the bounds of awake dynamic bodies by itself; nothing else moves unless
  // its placement changes, which is here.
  if (forQuery || slot.motion != Motion::Dynamic) {
    scene_.UpdateBounds(object);
  }
}

void VolumeRegistry::Pull() {
  boundsStale_ = true;
  for (const std::uint32_t id : dynamic_) {
    VolumeSlot& slot = slots_[id];
    const btRigidBody& object = *slot.object;
    if (!object.isActive()) {
      continue;
    }
    const btTransform& pose = object.getWorldTransform();
    const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
    // The Bullet body sits at the collider's centre, so the scaled and turned centre is taken off:
    // a body at height 5 with centre height 1, scale 2 and no rotation puts the object at 3.
    const Vec3 offset = rotation * (slot.scale * slot.collider->Center());
    Transform& transform = slot.collider->Owner().transform;
    transform.SetPositionAndRotation(FromBullet(pose.getOrigin()) - offset, rotation);
    // Takes over the version this write produced, so the next Push does not mistake it for a move
    // made by game code and place the body again.
    slot.seenVersion = transform.PlacementVersion();
  }
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/SlotList.h"
#include "platform/math/Math.h"
#include "platform/physics/BulletScene.h"

namespace platform {

class ContactBook;
class ContactQueue;
class LayerMatrix;
class RigidBody;
class SceneObject;
class VolumeCollider;

enum class Motion : std::uint8_t { Fixed, Kinematic, Dynamic };

// One collider in the Bullet scene. Every collider is its own Bullet body placed at the
// collider's centre, so no compound shapes are needed.
struct VolumeSlot {
  // First what every step looks at for every collider, so that looking takes one cache line.
  SceneObject* owner = nullptr;   // the collider's object; null while the slot is free
  std::uint32_t seenVersion = 0;  // the transform's placement version last mirrored
  int layer = 0;
  Motion motion = Motion::Fixed;
  bool inScene = false;
  // Kinematic: the next step measures its velocity, because it was placed since the last step
  // or moved during it. Otherwise it stands where the last step found it, and its velocity
  // stays zero.
  bool measure = false;
  Vec3 velocity{0.0f};      // kinematic: measured over the last step; dynamic: as the step began
  Vec3 lastPosition{0.0f};  // kinematic: where the last step found it
  VolumeCollider* collider = nullptr;
  RigidBody* body = nullptr;  // the running rigid body of its object, if any
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> object;
  Vec3 scale{1.0f};  // the object's world scale the shape was built for
  // The world basis (rotation and scale) when the scale was last checked: while it stays the
  // same, so does the scale, and a move needs no new check.
  glm::mat3 basis{1.0f};
  // Fixed and kinematic: the world rotation Bullet's pose was built from. Bullet never turns
  // them itself, so while it stays the same a move sets only the position.
  Quat poseRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The colliders in the physics world and their Bullet bodies: joining and leaving, rigid-body
// classification, and the two-way mirroring of placements.
class VolumeRegistry {
 public:
  VolumeRegistry(BulletScene& scene, ContactBook& book, ContactQueue& queue,
                 const LayerMatrix& layers);
  VolumeRegistry(const VolumeRegistry&) = delete;
  VolumeRegistry& operator=(const VolumeRegistry&) = delete;
  ~VolumeRegistry();

  void Add(VolumeCollider& collider);
  // Its tracked contacts end (queued as end moments) and its body leaves the scene.
  void Remove(VolumeCollider& collider);
  // Centre or size changed.
  void Reshape(VolumeCollider& collider);
  // Trigger flag changed: its contacts end and begin again as the new kind.
  void Reflag(VolumeCollider& collider);
  // A rigid body of `object` started, stopped or switched between kinematic and dynamic.
  void BodyChanged(SceneObject& object);
  // Mass or gravity of a body changed.
  void BodySettingsChanged(RigidBody& body);
  // The layer matrix changed.
  void LayersChanged();

  // Mirrors transforms that changed since the last look into the scene. With a step, also
  // measures how far kinematic bodies moved during it; without one (before a query), also
  // brings the broadphase bounds up to date.
  void Push(float step);
  // Writes the poses of awake dynamic bodies back to their transforms.
  void Pull();
  bool HasDynamicBodies() const { return !dynamic_.empty(); }

  VolumeSlot& At(std::uint32_t id) { return slots_[id]; }
  const VolumeSlot& At(std::uint32_t id) const { return slots_[id]; }
  std::size_t Count() const { return slots_.Count(); }
  // The velocity a slot had as the last step began, when its contacts were found.
  Vec3 StepVelocityOf(const VolumeSlot& slot) const;

  Vec3 VelocityOf(const RigidBody& body) const;
  void SetVelocity(RigidBody& body, Vec3 velocity);
  void AddForce(RigidBody& body, Vec3 force);
  void AddImpulse(RigidBody& body, Vec3 impulse);

 private:
  void Insert(VolumeSlot& slot);
  void Extract(VolumeSlot& slot);
  void BuildShape(VolumeSlot& slot);
  void ApplyMotion(VolumeSlot& slot, Motion motion, RigidBody* body);
  void Place(VolumeSlot& slot, bool forQuery);
  // The collider's pose in the world, remembered as the pose Bullet was given.
  btTransform PoseOf(VolumeSlot& slot);
  void EndContacts(std::uint32_t id);
  btRigidBody* DynamicObjectOf(const RigidBody& body) const;
  int TraitsOf(const VolumeSlot& slot) const;

  BulletScene& scene_;
  ContactBook& book_;
  ContactQueue& queue_;
  const LayerMatrix& layers_;
  SlotList<VolumeSlot> slots_;
  std::vector<std::uint32_t> dynamic_;  // slots whose motion is Dynamic
  bool boundsStale_ = false;            // dynamic bodies moved since their bounds were set
};

}  // namespace platform

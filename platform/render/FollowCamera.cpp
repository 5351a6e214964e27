#include "platform/render/FollowCamera.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/CameraDirector.h"

namespace platform {

namespace {
// The share of the gap to close in a frame: frame-rate independent exponential approach.
float Approach(float seconds, float damping) {
  if (!(damping > 0.0f)) {
    return 1.0f;
  }
  return 1.0f - std::exp(-seconds / damping);
}
}  // namespace

void FollowCamera::SetTargets(SceneObject* target) {
  follow = target;
  lookAt = target;
}

void FollowCamera::UpdatePlacement(float seconds) {
  SceneObject* followed = follow.Get();
  SceneObject* aimed = lookAt.Get();
  if (followed == nullptr && aimed == nullptr) {
    return;
  }
  const bool snap = snapPending_;
  snapPending_ = false;
  Transform& rig = Owner().transform;
  Vec3 position = rig.Position();
  Quat rotation = rig.Rotation();
  if (followed != nullptr) {
    const Transform& target = followed->transform;
    const Vec3 offset =
        offsetSpace == OffsetSpace::Target ? target.Rotation() * followOffset : followOffset;
    const Vec3 wanted = target.Position() + offset;
    if (snap) {
      position = wanted;
    } else {
      for (int axis = 0; axis < 3; ++axis) {
        position[axis] +=
            (wanted[axis] - position[axis]) * Approach(seconds, positionDamping[axis]);
      }
    }
  }
  if (aimed != nullptr) {
    const Vec3 sight = aimed->transform.Position() + lookOffset - position;
    if (glm::dot(sight, sight) > 1e-12f) {
      const Quat wanted = LookRotation(sight, kUp);
      rotation = snap ? wanted : glm::slerp(rotation, wanted, Approach(seconds, rotationDamping));
    }
  }
  rig.SetPositionAndRotation(position, rotation);
}

void FollowCamera::OnEnable() {
  snapPending_ = true;
  if (auto* director = GetWorld().FindService<CameraDirector>()) {
    director->Add(*this);
  }
}

void FollowCamera::OnDisable() {
  if (auto* director = GetWorld().FindService<CameraDirector>()) {
    director->Remove(*this);
  }
}

}  // namespace platform

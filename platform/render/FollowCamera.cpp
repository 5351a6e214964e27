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

// One axis of the rig chasing its wanted place, worked out exactly for a frame in which the
// wanted place moved at an even pace from `from` to `to`: a target moving steadily is then
// trailed by the same distance (speed × damping) whatever the lengths of the frames, so uneven
// frames do not make the camera jitter. Written with bounded terms, so a jump within a very
// short frame stays exact too.
float Chase(float position, float from, float to, float seconds, float damping) {
  if (!(damping > 0.0f)) {
    return to;
  }
  if (!(seconds > 0.0f)) {
    return position;
  }
  const float ratio = seconds / damping;
  const float kept = std::exp(-ratio);
  const float trail = -std::expm1(-ratio) / ratio;  // 0..1: the share of the move not yet made
  return to - (to - from) * trail - (from - position) * kept;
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
        position[axis] =
            Chase(position[axis], lastWanted_[axis], wanted[axis], seconds, positionDamping[axis]);
      }
    }
    lastWanted_ = wanted;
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

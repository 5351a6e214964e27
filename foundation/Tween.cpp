/*
 * Moves one transform to another, either as a timed routine or by one step per call. The routine
 * keeps its own start point and progress between frames, while the per-call step keeps no state.
 * Both read the target's position anew, so a moving target is followed.
 */
#include "foundation/Tween.h"

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Korvane::Extentions {

platform::Routine Tween::LinearTween(platform::Transform& self, platform::Transform& target,
                                     float time) {
  // Held through references: either object may be destroyed between steps.
  const platform::Ref<platform::SceneObject> selfObject(self.Owner());
  const platform::Ref<platform::SceneObject> targetObject(target.Owner());
  const platform::Vec3 start = self.Position();
  self.SetParent(nullptr, true);
  float progress = 0.0f;
  for (;;) {
    if (!selfObject || !targetObject) {
      co_return;
    }
    platform::Transform& mover = selfObject->transform;
    mover.SetPosition(platform::SlerpVectors(start, targetObject->transform.Position(), progress));
    // Progress grows after the move, so the first step stays at the start. With time 1 and frames
    // of 0.25, the positions use 0, 0.25, 0.5 and 0.75, then the loop ends.
    progress += selfObject->GetWorld().Time().frameTime / time;
    co_await platform::NextFrame{};
    if (!selfObject || !targetObject) {
      co_return;
    }
    if (progress >= 1.0f) {
      selfObject->transform.SetParent(&targetObject->transform, true);
      co_return;
    }
  }
}

void Tween::Follow(platform::Transform& self, platform::Transform& target, float speed,
                   bool lookAt) {
  const platform::Vec3 position = self.Position();
  const platform::Vec3 d = target.Position() - position;
  const float step = speed * self.Owner().GetWorld().Time().frameTime;
  const float squared = glm::dot(d, d);
  // Comparing squares needs no root, and the zero case avoids dividing by zero below. The sign
  // test keeps a negative step, whose square is positive, from counting as arrival.
  if (squared == 0.0f || (step >= 0.0f && squared <= step * step)) {
    self.SetPosition(target.Position());
  } else {
    self.SetPosition(position + d / std::sqrt(squared) * step);
  }
  if (lookAt) {
    self.LookAt(target.Position());
  }
}

}  // namespace Korvane::Extentions

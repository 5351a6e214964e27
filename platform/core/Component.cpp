/*
 * Keeps a component's enabled flag and loop mask, telling the owning object's world only when
 * either really changes, and passes routine calls on to that world's scheduler. GetWorld needs an
 * owner; the other calls tolerate its absence.
 */
#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

Component::~Component() = default;

World& Component::GetWorld() const {
  return owner_->GetWorld();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  // Before attaching, or once destroyed, only the flag changes.
  if (owner_ != nullptr && IsAlive()) {
    owner_->GetWorld().EnabledChanged(*this);
  }
}

void Component::SetMomentMask(std::uint8_t mask) {
  requestedMask_ = mask;
  const std::uint8_t previous = momentMask_;
  // Asking for frame and late frame (1 | 4 = 5) on a class overriding only OnFrame (1) leaves 1.
  momentMask_ = requestedMask_ & classMomentMask_;
  if (momentMask_ != previous && owner_ != nullptr) {
    owner_->GetWorld().MomentMaskChanged(*this, previous);
  }
}

bool Component::IsRunning() const {
  return running_ && IsAlive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || owner_ == nullptr || !owner_->IsActiveInHierarchy()) {
    // A routine on an inactive object would be stopped at once anyway.
    if (owner_ != nullptr) {
      owner_->GetWorld().Log().Warning("A routine was not started: '{}' is {}", owner_->name,
                                       IsAlive() ? "inactive" : "destroyed");
    }
    return {};
  }
  return owner_->GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (owner_ != nullptr) {
    owner_->GetWorld().Routines().Stop(handle);
  }
  // The caller's handle is emptied even when there is no owner.
  handle = {};
}

void Component::StopAllRoutines() {
  if (owner_ != nullptr) {
    owner_->GetWorld().Routines().StopAllOf(*this);
  }
}

}  // namespace platform

#include "platform/physics/MomentReceivers.h"

#include "platform/core/SceneObject.h"

namespace platform {

bool MomentReceivers::IsStale(const SceneObject& object) const {
  if (provisional_ || object.ComponentCount() != listLength_) {
    return true;
  }
  for (const Ref<Component>& component : components_) {
    if (!component.IsAlive()) {
      return true;
    }
  }
  return false;
}

void MomentReceivers::Prepare(SceneObject& object) {
  if (IsStale(object)) {
    Refresh(object);
  }
}

void MomentReceivers::Refresh(SceneObject& object) {
  components_.clear();
  // Room for a few components added later (a pool's marker, wiring after the build), so that the
  // refresh after them allocates nothing.
  components_.reserve(object.ComponentCount() + kSpare);
  object.ForEachComponent([this](Component& component) { components_.emplace_back(component); });
  listLength_ = object.ComponentCount();
  provisional_ = components_.size() != listLength_;
}

}  // namespace platform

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

void MomentReceivers::Refresh(SceneObject& object) {
  const std::vector<Component*> live = object.Components();
  components_.clear();
  for (Component* component : live) {
    components_.emplace_back(component);
  }
  listLength_ = object.ComponentCount();
  provisional_ = live.size() != listLength_;
}

}  // namespace platform

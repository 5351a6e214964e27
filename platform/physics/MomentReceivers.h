#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

// The components of one object, kept so that delivering a moment allocates nothing. The copy is
// refreshed when the list may have changed: its length differs (a component was added or
// reclaimed), a cached component has died, or the copy was taken while destroyed components
// still waited to be reclaimed (their later removal could hide an addition of the same count).
class MomentReceivers {
 public:
  // Calls `visit` for every running component of `object` in the order they were added, and
  // stops early when `visit` returns false. Components added during the visit wait for the
  // next one.
  template <class Visit>
  void ForEachRunning(SceneObject& object, Visit&& visit);
  // Takes the copy ahead of the first moment (when the collider joins its world), so that the
  // first contact of a warm scene allocates nothing either.
  void Prepare(SceneObject& object);

 private:
  static constexpr std::size_t kSpare = 4;

  void Refresh(SceneObject& object);
  bool IsStale(const SceneObject& object) const;

  std::vector<Ref<Component>> components_;
  std::size_t listLength_ = 0;
  bool provisional_ = true;
};

template <class Visit>
void MomentReceivers::ForEachRunning(SceneObject& object, Visit&& visit) {
  if (IsStale(object)) {
    Refresh(object);
  }
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* component = components_[i].Get();
    if (component != nullptr && component->IsRunning() && !visit(*component)) {
      return;
    }
  }
}

}  // namespace platform

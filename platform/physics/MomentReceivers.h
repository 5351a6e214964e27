#pragma once

#include <array>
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
// An object of up to kInline components is copied in place, so even the first copy (a collider
// switched on in the middle of play) allocates nothing.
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
  static constexpr std::size_t kInline = 8;

  void Refresh(SceneObject& object);
  bool IsStale(const SceneObject& object) const;
  Ref<Component>* Copied() { return count_ <= kInline ? inline_.data() : spilled_.data(); }
  const Ref<Component>* Copied() const {
    return count_ <= kInline ? inline_.data() : spilled_.data();
  }

  std::array<Ref<Component>, kInline> inline_{};
  std::vector<Ref<Component>> spilled_;  // the copy of an object of more components
  std::size_t count_ = 0;
  std::size_t listLength_ = 0;
  bool provisional_ = true;
};

template <class Visit>
void MomentReceivers::ForEachRunning(SceneObject& object, Visit&& visit) {
  if (IsStale(object)) {
    Refresh(object);
  }
  const std::size_t count = count_;
  for (std::size_t i = 0; i < count && i < count_; ++i) {
    Component* component = Copied()[i].Get();
    if (component != nullptr && component->IsRunning() && !visit(*component)) {
      return;
    }
  }
}

}  // namespace platform

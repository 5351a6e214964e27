/*
 * Decides when the copied component list is out of date and takes it again, counting live
 * components first because that count chooses between the array in place and the vector.
 */
#include "platform/physics/MomentReceivers.h"

#include "platform/core/SceneObject.h"

namespace platform {

bool MomentReceivers::IsStale(const SceneObject& object) const {
  if (provisional_ || object.ComponentCount() != listLength_) {
    return true;
  }
  const Ref<Component>* copied = Copied();
  for (std::size_t i = 0; i < count_; ++i) {
    if (!copied[i].IsAlive()) {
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
  // Runs on the old count, before it is overwritten, so that a shorter new list leaves no old
  // references behind it.
  for (std::size_t i = 0; i < count_ && i < kInline; ++i) {
    inline_[i].Reset();
  }
  spilled_.clear();
  std::size_t live = 0;
  object.ForEachComponent([&live](Component&) { ++live; });
  count_ = live;
  if (live <= kInline) {
    std::size_t i = 0;
    object.ForEachComponent(
        [this, &i](Component& component) { inline_[i++] = Ref<Component>(component); });
  } else {
    spilled_.reserve(live);
    object.ForEachComponent([this](Component& component) { spilled_.emplace_back(component); });
  }
  listLength_ = object.ComponentCount();
  // With 5 listed and 4 live, the copy is taken again at each use until the counts agree.
  provisional_ = count_ != listLength_;
}

}  // namespace platform

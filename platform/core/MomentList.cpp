/*
 * Each component stores its own index per list, so joining and leaving need no search, but
 * compaction must rewrite those indices.
 */
#include "platform/core/MomentList.h"

#include <cassert>

#include "platform/core/Component.h"

namespace platform {

void MomentList::Add(Component& component) {
  std::int32_t& slot = component.listSlots_[slot_];
  if (slot >= 0) {
    return;
  }
  slot = static_cast<std::int32_t>(entries_.size());
  entries_.push_back(&component);
}

void MomentList::Remove(Component& component) {
  std::int32_t& slot = component.listSlots_[slot_];
  if (slot < 0) {
    return;
  }
  assert(entries_[static_cast<std::size_t>(slot)] == &component);
  // Erasing here would shift the entries behind it and make their stored slots wrong.
  entries_[static_cast<std::size_t>(slot)] = nullptr;
  slot = -1;
  ++holes_;
  // From 4 full entries, the second removal leaves them (4 > 4 fails) and the third compacts (6 >
  // 4).
  if (passes_ == 0 && holes_ * 2 > entries_.size()) {
    Compact();
  }
}

void MomentList::Compact() {
  std::size_t kept = 0;
  for (Component* component : entries_) {
    if (component != nullptr) {
      component->listSlots_[slot_] = static_cast<std::int32_t>(kept);
      entries_[kept++] = component;
    }
  }
  entries_.resize(kept);
  holes_ = 0;
}

}  // namespace platform

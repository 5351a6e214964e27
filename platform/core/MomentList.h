#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

// The running components of one per-frame loop, in the order they joined. Add and Remove cost
// O(1): each component keeps its slot, and removal only leaves a hole there, so a pass in
// progress is never disturbed. Holes are squeezed out by one order-keeping sweep after a pass
// (once per loop and frame), or outside passes as soon as they make up more than half of the
// list, so that tearing down a scene between frames stays linear and its memory bounded.
class MomentList {
 public:
  explicit MomentList(int slot) : slot_(slot) {}

  void Add(Component& component);
  void Remove(Component& component);

  // Calls `visit` for every component present when the pass began and still present.
  template <class Visit>
  void ForEach(Visit&& visit) {
    ++passes_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Component* component = entries_[i]) {
        visit(*component);
      }
    }
    --passes_;
    if (passes_ == 0 && holes_ > 0) {
      Compact();
    }
  }

  std::size_t Size() const { return entries_.size() - holes_; }

 private:
  void Compact();

  std::vector<Component*> entries_;
  std::size_t holes_ = 0;
  int passes_ = 0;
  int slot_;
};

}  // namespace platform

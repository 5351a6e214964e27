#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Component;

// The running components of one per-frame loop, in the order they joined. Removal leaves a
// hole (so a loop in progress is never disturbed) and holes are squeezed out after the loop.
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

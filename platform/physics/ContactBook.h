#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/PairTable.h"

namespace platform {

// Which pairs of colliders (by id) touch, across physics steps, so that every pair reports
// exactly one moment per step: begin in the first step it is found, stay in each later step it
// is found again, end in the first step it is missing (or when one side leaves the world).
class ContactBook {
 public:
  enum class Touch { Began, Stayed };

  // Called when `id` joins, so that counting its first contact allocates nothing.
  void MakeRoomFor(std::uint32_t id);
  void BeginStep() { ++step_; }
  // A pair found touching in this step (either order).
  Touch Record(std::uint32_t a, std::uint32_t b, ContactKind kind);
  // Forgets the pairs not found in this step, calling end(first, second, kind) for each.
  template <class End>
  void EndStep(End&& end);
  // Forgets every pair of `id`, calling end(first, second, kind) for each.
  template <class End>
  void Forget(std::uint32_t id, End&& end);

  bool Tracks(std::uint32_t a, std::uint32_t b) const {
    return table_.Find(a, b) != PairTable::kNone;
  }
  std::size_t PairCount() const { return table_.Size(); }

 private:
  void Count(std::uint32_t id, int delta);
  void Drop(std::size_t index);

  PairTable table_;
  std::vector<std::uint32_t> pairsOf_;  // by id: how many tracked pairs it is in
  std::uint32_t step_ = 0;
};

template <class End>
void ContactBook::EndStep(End&& end) {
  for (std::size_t i = table_.Size(); i-- > 0;) {
    const TrackedPair pair = table_.At(i);
    if (pair.seenStep != step_) {
      Drop(i);
      end(pair.first, pair.second, pair.kind);
    }
  }
}

template <class End>
void ContactBook::Forget(std::uint32_t id, End&& end) {
  if (id >= pairsOf_.size() || pairsOf_[id] == 0) {
    return;
  }
  for (std::size_t i = table_.Size(); i-- > 0 && pairsOf_[id] > 0;) {
    const TrackedPair pair = table_.At(i);
    if (pair.first == id || pair.second == id) {
      Drop(i);
      end(pair.first, pair.second, pair.kind);
    }
  }
}

}  // namespace platform

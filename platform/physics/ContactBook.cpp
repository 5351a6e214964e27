/*
 * Keeps the pair table and the per-id pair counts in agreement: a pair added or dropped changes
 * the count of both its ids, and Forget relies on those counts to stop early.
 */
#include "platform/physics/ContactBook.h"

namespace platform {

ContactBook::Touch ContactBook::Record(std::uint32_t a, std::uint32_t b, ContactKind kind) {
  std::size_t index = table_.Find(a, b);
  Touch touch = Touch::Stayed;
  if (index == PairTable::kNone) {
    index = table_.Add(a, b, kind);
    Count(a, 1);
    Count(b, 1);
    touch = Touch::Began;
  }
  // New and known pairs alike are stamped, since EndStep drops those with another step's stamp.
  table_.At(index).seenStep = step_;
  return touch;
}

void ContactBook::MakeRoomFor(std::uint32_t id) {
  if (id >= pairsOf_.size()) {
    pairsOf_.resize(static_cast<std::size_t>(id) + 1, 0);
  }
}

void ContactBook::Count(std::uint32_t id, int delta) {
  MakeRoomFor(id);
  pairsOf_[id] = static_cast<std::uint32_t>(static_cast<int>(pairsOf_[id]) + delta);
}

void ContactBook::Drop(std::size_t index) {
  // Copied out because both ids are still needed after the entry is removed.
  const TrackedPair pair = table_.At(index);
  table_.RemoveAt(index);
  Count(pair.first, -1);
  Count(pair.second, -1);
}

}  // namespace platform

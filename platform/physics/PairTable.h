#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

enum class ContactKind : std::uint8_t { Trigger, Solid };

struct TrackedPair {
  std::uint32_t first = 0;  // the smaller id
  std::uint32_t second = 0;
  std::uint32_t seenStep = 0;
  ContactKind kind = ContactKind::Trigger;
};

// Unordered pairs of ids in a dense array with an open-addressing index (linear probing,
// backward-shift removal), so a steady number of pairs never allocates and a scan over all
// pairs touches contiguous memory.
class PairTable {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t Find(std::uint32_t a, std::uint32_t b) const;
  // Adds a pair that is not in the table yet; returns its index.
  std::size_t Add(std::uint32_t a, std::uint32_t b, ContactKind kind);
  // The last pair moves into the freed index.
  void RemoveAt(std::size_t index);

  std::size_t Size() const { return entries_.size(); }
  TrackedPair& At(std::size_t index) { return entries_[index]; }
  const TrackedPair& At(std::size_t index) const { return entries_[index]; }

 private:
  static std::uint64_t Key(std::uint32_t a, std::uint32_t b);
  std::size_t Home(std::uint64_t key) const;
  std::size_t BucketOf(std::size_t index) const;
  void EraseBucket(std::size_t bucket);
  void Rehash(std::size_t bucketCount);

  std::vector<TrackedPair> entries_;
  std::vector<std::uint32_t> buckets_;  // entry index + 1; 0 is empty
};

}  // namespace platform

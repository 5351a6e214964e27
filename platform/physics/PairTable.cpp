#include "platform/physics/PairTable.h"

#include <utility>

namespace platform {

namespace {
constexpr std::size_t kFirstBucketCount = 64;
}  // namespace

std::uint64_t PairTable::Key(std::uint32_t a, std::uint32_t b) {
  if (a > b) {
    std::swap(a, b);
  }
  return (std::uint64_t{a} << 32) | b;
}

std::size_t PairTable::Home(std::uint64_t key) const {
  // A 64-bit mix, so that ids which differ only in high bits still spread over the buckets.
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return static_cast<std::size_t>(key) & (buckets_.size() - 1);
}

std::size_t PairTable::Find(std::uint32_t a, std::uint32_t b) const {
  if (buckets_.empty()) {
    return kNone;
  }
  const std::uint64_t key = Key(a, b);
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t bucket = Home(key);; bucket = (bucket + 1) & mask) {
    const std::uint32_t slot = buckets_[bucket];
    if (slot == 0) {
      return kNone;
    }
    const TrackedPair& pair = entries_[slot - 1];
    if (Key(pair.first, pair.second) == key) {
      return slot - 1;
    }
  }
}

std::size_t PairTable::Add(std::uint32_t a, std::uint32_t b, ContactKind kind) {
  if ((entries_.size() + 1) * 2 > buckets_.size()) {
    Rehash(buckets_.empty() ? kFirstBucketCount : buckets_.size() * 2);
  }
  if (a > b) {
    std::swap(a, b);
  }
  entries_.push_back({a, b, 0, kind});
  const std::size_t mask = buckets_.size() - 1;
  std::size_t bucket = Home(Key(a, b));
  while (buckets_[bucket] != 0) {
    bucket = (bucket + 1) & mask;
  }
  buckets_[bucket] = static_cast<std::uint32_t>(entries_.size());
  return entries_.size() - 1;
}

std::size_t PairTable::BucketOf(std::size_t index) const {
  const TrackedPair& pair = entries_[index];
  const std::size_t mask = buckets_.size() - 1;
  std::size_t bucket = Home(Key(pair.first, pair.second));
  while (buckets_[bucket] != index + 1) {
    bucket = (bucket + 1) & mask;
  }
  return bucket;
}

void PairTable::EraseBucket(std::size_t bucket) {
  // Backward shift: pull later members of the probe run into the hole, so lookups never need
  // tombstones.
  const std::size_t mask = buckets_.size() - 1;
  std::size_t hole = bucket;
  buckets_[hole] = 0;
  for (std::size_t next = (hole + 1) & mask; buckets_[next] != 0; next = (next + 1) & mask) {
    const TrackedPair& pair = entries_[buckets_[next] - 1];
    const std::size_t home = Home(Key(pair.first, pair.second));
    // The entry may move into the hole unless its home lies cyclically in (hole, next].
    const bool homeBetween =
        hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
    if (!homeBetween) {
      buckets_[hole] = buckets_[next];
      buckets_[next] = 0;
      hole = next;
    }
  }
}

void PairTable::RemoveAt(std::size_t index) {
  EraseBucket(BucketOf(index));
  const std::size_t last = entries_.size() - 1;
  if (index != last) {
    const std::size_t lastBucket = BucketOf(last);
    entries_[index] = entries_[last];
    buckets_[lastBucket] = static_cast<std::uint32_t>(index + 1);
  }
  entries_.pop_back();
}

void PairTable::Rehash(std::size_t bucketCount) {
  buckets_.assign(bucketCount, 0);
  // The entries grow in step with the index (half of it at most), so they move only here.
  entries_.reserve(bucketCount / 2);
  const std::size_t mask = bucketCount - 1;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    std::size_t bucket = Home(Key(entries_[i].first, entries_[i].second));
    while (buckets_[bucket] != 0) {
      bucket = (bucket + 1) & mask;
    }
    buckets_[bucket] = static_cast<std::uint32_t>(i + 1);
  }
}

}  // namespace platform

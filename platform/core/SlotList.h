#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace platform {

// Where a slot list keeps its values.
enum class SlotStorage : std::uint8_t {
  // One array: the fastest to walk, but values move when it grows.
  Contiguous,
  // Blocks, each twice the size of the one before: values never move, so code may run inside
  // one (a callback stored in it) while others are added.
  Stable,
};

// Values in numbered slots, for the engine's tables of things that come and go (contacts,
// colliders, tweens): a released slot is kept and handed out again, the one released last
// first, so a steady table never allocates. Each slot has a generation, moved on when the slot
// is released (or expired early), so a number kept with the generation it was read with tells
// the slot's own value from a later one in the same slot. Generations start at 1: none is 0.
//
// The list does not know which slots are in use; its users mark that in their values (a null
// pointer, a state) when they walk every slot.
//
// Costs: acquiring and releasing are O(1); growing allocates a handful of times over a run (the
// storage and the room for the free list double together), and releasing never does.
template <class T, SlotStorage kStorage = SlotStorage::Contiguous>
class SlotList {
 public:
  // A slot holding a fresh T{}: the one released last if any, else a new one.
  std::uint32_t Acquire() {
    if (!free_.empty()) {
      const std::uint32_t index = free_.back();
      free_.pop_back();
      return index;
    }
    if (size_ == capacity_) {
      Grow();
    }
    generations_.push_back(1);
    if constexpr (kStorage == SlotStorage::Contiguous) {
      values_.emplace_back();
    }
    return size_++;
  }

  // Gives the slot back: its value becomes T{} and its generation moves on.
  void Release(std::uint32_t index) {
    static_assert(std::is_default_constructible_v<T> && std::is_move_assignable_v<T>);
    (*this)[index] = T{};
    ++generations_[index];
    free_.push_back(index);
  }

  // Moves the generation on while the slot stays in use: numbers read before stop matching.
  void Expire(std::uint32_t index) { ++generations_[index]; }

  std::uint32_t Generation(std::uint32_t index) const { return generations_[index]; }

  T& operator[](std::uint32_t index) {
    if constexpr (kStorage == SlotStorage::Contiguous) {
      return values_[index];
    } else {
      return StableAt(index);
    }
  }
  const T& operator[](std::uint32_t index) const { return const_cast<SlotList&>(*this)[index]; }

  // Slots handed out so far, in use or released.
  std::uint32_t Size() const { return size_; }
  // Slots in use.
  std::size_t Count() const { return size_ - free_.size(); }
  // Slots the storage holds before it grows again.
  std::size_t Capacity() const { return capacity_; }

  // Every slot, in use or released, for a walk over all of them (contiguous storage only).
  std::span<T> All() requires(kStorage == SlotStorage::Contiguous) { return values_; }
  std::span<const T> All() const requires(kStorage == SlotStorage::Contiguous) { return values_; }

 private:
  static constexpr std::uint32_t kFirstBlock = 32;

  void Grow() {
    if constexpr (kStorage == SlotStorage::Contiguous) {
      values_.reserve(capacity_ == 0 ? kFirstBlock : 2 * capacity_);
      capacity_ = static_cast<std::uint32_t>(values_.capacity());
    } else {
      const std::uint32_t size = kFirstBlock << blocks_.size();
      blocks_.push_back(std::make_unique<T[]>(size));
      capacity_ += size;
    }
    generations_.reserve(capacity_);
    // Every slot may be released at once: room for all, so releasing never allocates.
    free_.reserve(capacity_);
  }

  T& StableAt(std::uint32_t index) {
    // Block b starts at kFirstBlock * (2^b - 1).
    const auto block = static_cast<std::uint32_t>(std::bit_width(index / kFirstBlock + 1) - 1);
    const std::uint32_t start = kFirstBlock * ((1u << block) - 1);
    return blocks_[block][index - start];
  }

  // One of the two is used, by the storage chosen.
  std::vector<T> values_;
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::vector<std::uint32_t> generations_;
  std::vector<std::uint32_t> free_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace platform

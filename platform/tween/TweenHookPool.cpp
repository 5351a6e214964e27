#include "platform/tween/TweenHookPool.h"

#include <bit>

namespace platform {

std::uint32_t TweenHookPool::Acquire() {
  if (!free_.empty()) {
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  if (used_ == capacity_) {
    const std::uint32_t size = kFirstBlock << blocks_.size();
    blocks_.push_back(std::make_unique<TweenHooks[]>(size));
    capacity_ += size;
    // Every entry may come back at once: room for all, so giving them back never allocates.
    free_.reserve(capacity_);
  }
  return used_++;
}

void TweenHookPool::Release(std::uint32_t index) {
  TweenHooks& hooks = At(index);
  hooks.onUpdate.Reset();
  hooks.onComplete.Reset();
  hooks.read.Reset();
  hooks.write.Reset();
  free_.push_back(index);
}

TweenHooks& TweenHookPool::At(std::uint32_t index) {
  // Block b starts at kFirstBlock * (2^b - 1).
  const std::uint32_t block = std::bit_width(index / kFirstBlock + 1) - 1;
  const std::uint32_t start = kFirstBlock * ((1u << block) - 1);
  return blocks_[block][index - start];
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "platform/tween/TweenDef.h"

namespace platform {

// The callbacks and accessors of one tween. Most tweens have none, so only those that do hold
// an entry.
struct TweenHooks {
  TweenCallback onUpdate;
  TweenCallback onComplete;
  InlineFunction<Vec4()> read;
  InlineFunction<void(Vec4)> write;
};

// Entries that never move, so a callback runs in place even while it starts tweens that need
// more entries. Storage comes in blocks, each twice the size of the one before, so a growing
// engine allocates a number of times that grows with the logarithm of its peak, and a steady
// one never.
class TweenHookPool {
 public:
  // An empty entry; its index stays valid until it is given back.
  std::uint32_t Acquire();
  // Empties the entry and keeps it for the next Acquire.
  void Release(std::uint32_t index);
  TweenHooks& At(std::uint32_t index);

 private:
  static constexpr std::uint32_t kFirstBlock = 32;

  std::vector<std::unique_ptr<TweenHooks[]>> blocks_;
  std::vector<std::uint32_t> free_;
  std::uint32_t used_ = 0;      // entries handed out at least once
  std::uint32_t capacity_ = 0;  // entries in all blocks
};

}  // namespace platform

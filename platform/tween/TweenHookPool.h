#pragma once

#include "platform/core/SlotList.h"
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
// more entries.
using TweenHookPool = SlotList<TweenHooks, SlotStorage::Stable>;

}  // namespace platform

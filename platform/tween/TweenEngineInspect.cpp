#include <algorithm>

#include "platform/tween/TweenEngine.h"

// Looking at running tweens, for tests and tools: copies of their slots, read and never written.

namespace platform {

std::optional<TweenView> TweenEngine::Inspect(TweenHandle tween) const {
  const std::optional<std::uint32_t> index = Find(tween);
  if (!index) {
    return std::nullopt;
  }
  return ViewOf(*index);
}

std::vector<TweenView> TweenEngine::InspectTweensOf(const Object& target) const {
  std::vector<TweenView> views;
  for (const std::uint32_t index : order_) {
    const Slot& slot = slots_[index];
    if (Running(slot) && (slot.subject.Get() == &target || slot.owner.Get() == &target)) {
      views.push_back(ViewOf(index));
    }
  }
  return views;
}

TweenView TweenEngine::ViewOf(std::uint32_t index) const {
  const Slot& slot = slots_[index];
  // A placed tween's clock is its place on the timeline (-1 before it is reached); the others'
  // counts their delay too.
  const float played = slot.parent != 0 ? slot.elapsed : slot.elapsed - slot.delay;
  return {
      .handle = HandleOf(index),
      .channel = slot.property,
      .motion = slot.motion,
      .target = slot.subject.Get(),
      .owner = slot.owner.Get(),
      .sequence = slot.parent != 0 ? HandleOf(slot.parent - 1) : TweenHandle{},
      .axis = slot.axis,
      .started = slot.resolved,
      .start = slot.resolved ? slot.from : Vec4(0.0f),
      .end = slot.to,
      .duration = slot.duration,
      .speed = slot.speed,
      .delay = slot.delay,
      .elapsed = std::max(played, 0.0f),
      .loops = slot.loops,
      .loopMode = slot.loopMode,
      .ease = slot.ease,
      .id = slot.id,
      .unscaledTime = slot.unscaled,
  };
}

}  // namespace platform

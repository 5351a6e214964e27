#include "platform/tween/TweenTime.h"

#include <algorithm>

namespace platform {

float NonNegative(float value) {
  return value > 0.0f ? value : 0.0f;
}

bool RunsBack(LoopMode mode, int leg) {
  return mode == LoopMode::BackAndForth && leg % 2 != 0;
}

Leg LegAt(float duration, int loops, LoopMode mode, float position, bool finished) {
  Leg leg;
  const int lastLeg = loops == kEndless ? 0 : loops - 1;
  if (finished) {
    leg = {lastLeg, 1.0f};
  } else if (!(duration > 0.0f)) {
    leg = {0, 1.0f};
  } else {
    // Endless tweens wrap their time every cycle, so at most a leg or two fits here.
    const float limit = loops == kEndless ? 2.0f : static_cast<float>(lastLeg);
    const float legs = std::clamp(position / duration, 0.0f, limit + 1.0f);
    leg.index =
        std::min(static_cast<int>(legs), static_cast<int>(limit));  // legs >= 0: truncation floors
    leg.fraction = std::min(legs - static_cast<float>(leg.index), 1.0f);
  }
  if (RunsBack(mode, leg.index)) {
    leg.fraction = 1.0f - leg.fraction;
  }
  return leg;
}

}  // namespace platform

#pragma once

#include <algorithm>

#include "platform/tween/TweenDef.h"

namespace platform {

// Times as tweens use them: values given by callers, and where a position falls among the legs
// of a looping tween. Inline: the update asks for every tween's leg on every frame.

// A duration, delay or frame time as given: below 0, or NaN, reads as 0.
inline float NonNegative(float value) {
  return value > 0.0f ? value : 0.0f;
}

// Whether a leg runs backward under `mode`.
inline bool RunsBack(LoopMode mode, int leg) {
  return mode == LoopMode::BackAndForth && leg % 2 != 0;
}

// The leg a position falls in, and how far along it.
struct Leg {
  int index = 0;
  float fraction = 0.0f;  // 0..1 along the leg's own direction
};

// Where `position` (seconds from the start) falls for a tween of `loops` legs of `duration`
// each; a finished tween sits at the end of its last leg. Back-and-forth odd legs run back.
inline Leg LegAt(float duration, int loops, LoopMode mode, float position, bool finished) {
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

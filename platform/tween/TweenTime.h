#pragma once

#include "platform/tween/TweenDef.h"

namespace platform {

// Times as tweens use them: values given by callers, and where a position falls among the legs
// of a looping tween.

// A duration, delay or frame time as given: below 0, or NaN, reads as 0.
float NonNegative(float value);

// The leg a position falls in, and how far along it.
struct Leg {
  int index = 0;
  float fraction = 0.0f;  // 0..1 along the leg's own direction
};

// Where `position` (seconds from the start) falls for a tween of `loops` legs of `duration`
// each; a finished tween sits at the end of its last leg. Back-and-forth odd legs run back.
Leg LegAt(float duration, int loops, LoopMode mode, float position, bool finished);

// Whether a leg runs backward under `mode`.
bool RunsBack(LoopMode mode, int leg);

}  // namespace platform

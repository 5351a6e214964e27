/*
 * Replays queued numbers in order, each draw using up one; Value shares the float queue.
 */
#include "platform/services/ScriptedRandom.h"

#include <algorithm>
#include <cmath>

namespace platform {

int ScriptedRandom::Range(int low, int high) {
  // An empty range returns before the pop, so the queued value waits for the next call.
  if (high <= low || ints_.empty()) {
    return low;
  }
  const int value = ints_.front();
  ints_.pop_front();
  // `high` is exclusive: 9 queued for Range(0, 5) gives 4.
  return std::clamp(value, low, high - 1);
}

float ScriptedRandom::Range(float low, float high) {
  if (std::isnan(low) || std::isnan(high)) {
    return 0.0f;
  }
  if (floats_.empty()) {
    return low;
  }
  const float value = floats_.front();
  floats_.pop_front();
  if (std::isnan(value)) {
    return low;
  }
  return std::clamp(value, std::min(low, high), std::max(low, high));
}

float ScriptedRandom::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace platform

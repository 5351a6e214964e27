/*
 * Applies the switch and the strength scale to a pulse and passes it on only if some strength and
 * length are left.
 */
#include "platform/services/Haptics.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
float NotNegative(float value) {
  return std::isnan(value) ? 0.0f : std::max(value, 0.0f);
}
// An infinite length has no upper limit to be clamped to, so it counts as 0.
float Length(float seconds) {
  return std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}
}  // namespace

void Haptics::SetAmplitudeScale(float scale) {
  amplitudeScale_ = NotNegative(scale);
}

void Haptics::Play(const HapticPulse& pulse) {
  if (!enabled_) {
    return;
  }
  // Clamped after scaling: 0.8 at scale 2 gives 1.6 and plays at 1. Zero times an infinite scale
  // is NaN, hence silent.
  const HapticPulse scaled{std::min(NotNegative(pulse.amplitude * amplitudeScale_), 1.0f),
                           Length(pulse.duration)};
  if (scaled.amplitude == 0.0f || scaled.duration == 0.0f) {
    return;
  }
  Emit(scaled);
}

}  // namespace platform

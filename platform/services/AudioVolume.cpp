/*
 * Limits the requested volume to 0..1 and calls Apply only when the stored value changes, so
 * setting 1 at the start does nothing.
 */
#include "platform/services/AudioVolume.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioVolume::SetMasterVolume(float volume) {
  const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (clamped == volume_) {
    return;
  }
  volume_ = clamped;
  Apply(clamped);
}

}  // namespace platform

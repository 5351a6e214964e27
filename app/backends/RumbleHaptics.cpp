/*
 * Sends each pulse to the backend's rumble and remembers a failure, so a row of dropped pulses
 * logs once and a success rearms the message.
 */
#include "app/backends/RumbleHaptics.h"

#include "app/backends/Backend.h"
#include "platform/core/Log.h"

namespace app {

void RumbleHaptics::Emit(const platform::HapticPulse& pulse) {
  if (backend_.Rumble(pulse.amplitude, pulse.duration)) {
    toldMissing_ = false;
    return;
  }
  if (!toldMissing_) {
    toldMissing_ = true;
    platform::LogDebug(
        "haptic pulse {:.2f} for {:.3f} s: no controller to rumble; pulses are "
        "dropped until one is plugged in",
        pulse.amplitude, pulse.duration);
  }
}

}  // namespace app

/*
 * Sends each pulse to the backend's rumble and writes it to the debug log when the backend answers
 * false.
 */
#include "app/RumbleHaptics.h"

#include "app/Backend.h"
#include "platform/core/Log.h"

namespace app {

void RumbleHaptics::Emit(const platform::HapticPulse& pulse) {
  if (!backend_.Rumble(pulse.amplitude, pulse.duration)) {
    platform::LogDebug("haptic pulse {:.2f} for {:.3f} s (no controller to rumble)",
                       pulse.amplitude, pulse.duration);
  }
}

}  // namespace app

/*
 * Logs each pulse that Play lets through, its amplitude already scaled and clamped.
 */
#include "platform/services/LoggingHaptics.h"

#include "platform/core/Log.h"

namespace platform {

void LoggingHaptics::Emit(const HapticPulse& pulse) {
  LogDebug("Haptic pulse: amplitude {:.2f} for {:.3f} s", pulse.amplitude, pulse.duration);
}

}  // namespace platform

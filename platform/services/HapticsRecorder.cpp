/*
 * Appends each pulse as Play hands it over, already scaled and clamped.
 */
#include "platform/services/HapticsRecorder.h"

namespace platform {

void HapticsRecorder::Emit(const HapticPulse& pulse) {
  pulses_.push_back(pulse);
}

}  // namespace platform

#pragma once

#include "platform/services/Haptics.h"

namespace platform {

// Haptics where there is no vibration motor (desktop, headless): each pulse is a debug line.
class LoggingHaptics final : public Haptics {
 protected:
  void Emit(const HapticPulse& pulse) override;
};

}  // namespace platform

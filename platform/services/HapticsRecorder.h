#pragma once

#include <vector>

#include "platform/services/Haptics.h"

namespace platform {

// Haptics for tests: keeps the pulses that reached the device, after the settings applied.
class HapticsRecorder final : public Haptics {
 public:
  const std::vector<HapticPulse>& Pulses() const { return pulses_; }

 protected:
  void Emit(const HapticPulse& pulse) override;

 private:
  std::vector<HapticPulse> pulses_;
};

}  // namespace platform

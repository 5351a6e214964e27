#pragma once

#include "platform/services/Haptics.h"

namespace app {

class Backend;

// Vibration through a plugged-in controller's rumble; without one each pulse is a debug line.
class RumbleHaptics final : public platform::Haptics {
 public:
  explicit RumbleHaptics(Backend& backend) : backend_(backend) {}

 protected:
  void Emit(const platform::HapticPulse& pulse) override;

 private:
  Backend& backend_;
};

}  // namespace app

#pragma once

#include "platform/services/Haptics.h"

namespace app {

class Backend;

// Vibration through a plugged-in controller's rumble. Without one the pulses are dropped, with
// one debug line each time the rumble goes missing (the weapon pulses on every shot, which
// would bury the console's log).
class RumbleHaptics final : public platform::Haptics {
 public:
  explicit RumbleHaptics(Backend& backend) : backend_(backend) {}

 protected:
  void Emit(const platform::HapticPulse& pulse) override;

 private:
  Backend& backend_;
  bool toldMissing_ = false;
};

}  // namespace app

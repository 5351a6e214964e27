#pragma once

#include "platform/services/HapticPulse.h"

namespace platform {

// The device's vibration. The switch and the strength multiplier are the player's settings;
// Play applies them, and a back end only makes the pulses it is handed.
class Haptics {
 public:
  virtual ~Haptics() = default;

  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  // Negative or NaN counts as 0.
  void SetAmplitudeScale(float scale);
  float AmplitudeScale() const { return amplitudeScale_; }

  // Emits the pulse with its amplitude multiplied by the scale and clamped to 0..1. Nothing
  // when switched off, or when the result is silent or has no length (a NaN amplitude, and
  // a NaN or infinite duration, count as 0).
  void Play(const HapticPulse& pulse);

 protected:
  virtual void Emit(const HapticPulse& pulse) = 0;

 private:
  bool enabled_ = true;
  float amplitudeScale_ = 1.0f;
};

}  // namespace platform

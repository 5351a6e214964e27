#pragma once

namespace platform {

// One buzz of the device: strength 0..1 and length in seconds.
struct HapticPulse {
  float amplitude = 1.0f;
  float duration = 0.05f;

  bool operator==(const HapticPulse&) const = default;
};

}  // namespace platform

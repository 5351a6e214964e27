#include "app/audio/PeakLimiter.h"

#include <cmath>

namespace app {

PeakLimiter::PeakLimiter(int sampleRate)
    : release_(sampleRate > 0
                   ? 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))
                   : 1.0f) {}

void PeakLimiter::Process(std::span<float> samples) {
  for (float& sample : samples) {
    if (!std::isfinite(sample)) {
      sample = std::isnan(sample) ? 0.0f : std::copysign(kCeiling, sample);
      continue;
    }
    const float peak = std::abs(sample);
    const float wanted = peak > kCeiling ? kCeiling / peak : 1.0f;
    // Down at once, back up slowly; either way never above what this sample allows.
    gain_ = wanted < gain_ ? wanted : gain_ + (wanted - gain_) * release_;
    sample *= gain_;
  }
}

}  // namespace app

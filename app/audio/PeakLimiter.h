#pragma once

#include <span>

namespace app {

// Keeps a mix below full scale however many voices add up: a sample that would pass the
// ceiling turns the gain down at once, just enough to meet it, and the gain comes back up to 1
// over the release time. Below the ceiling with the gain back at 1 the sound passes untouched.
// No allocation; one float of state, so one limiter per output stream.
class PeakLimiter {
 public:
  // About 1 dB under full scale: no sample ever reaches it.
  static constexpr float kCeiling = 0.89f;
  // Long enough not to pump on a burst of capsules, short enough not to duck what follows.
  static constexpr float kReleaseSeconds = 0.08f;

  explicit PeakLimiter(int sampleRate);

  // In place. A sample that is not a number comes out as silence.
  void Process(std::span<float> samples);
  float Gain() const { return gain_; }

 private:
  float release_;  // the share of the way back to the wanted gain closed per sample
  float gain_ = 1.0f;
};

}  // namespace app

#pragma once

#include <cstdint>
#include <random>

#include "platform/services/RandomSource.h"

namespace platform {

// The game's random source: the 64-bit Mersenne Twister, whose output the C++ standard fixes,
// with the mapping to ranges done here, because the standard library's distributions differ
// between implementations. Integers come unbiased by rejection; floats are one of the 2^24 + 1
// evenly spaced steps of [0, 1], so both ends can come up.
class SeededRandom final : public RandomSource {
 public:
  static constexpr std::uint64_t kDefaultSeed = 5489;

  explicit SeededRandom(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(std::uint64_t seed) override { engine_.seed(seed); }
  int Range(int low, int high) override;
  float Range(float low, float high) override;
  float Value() override;

 private:
  // Unbiased in [0, span); span > 0.
  std::uint64_t Below(std::uint64_t span);

  std::mt19937_64 engine_;
};

}  // namespace platform

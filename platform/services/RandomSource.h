#pragma once

#include <cstdint>

namespace platform {

// The game's one source of chance. For a given seed the sequence is the same on every run and
// every platform, so a seeded run can be replayed.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Restarts the sequence.
  virtual void Seed(std::uint64_t seed) = 0;
  // An integer in [low, high): `high` is never returned. `low` when high <= low.
  virtual int Range(int low, int high) = 0;
  // A float in [low, high], both ends included (either order). A NaN bound gives 0; infinite
  // bounds count as the largest finite floats.
  virtual float Range(float low, float high) = 0;
  // A float in [0, 1], both ends included.
  virtual float Value() = 0;
};

}  // namespace platform

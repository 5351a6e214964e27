#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/services/RandomSource.h"

namespace platform {

// A random source for tests that answers what the test queued. Queued values are clamped into
// the range asked for; with nothing queued a range gives its low end and Value gives 0. Ints
// answer Range(int, int); floats answer Range(float, float) and Value.
class ScriptedRandom final : public RandomSource {
 public:
  void QueueInt(int value) { ints_.push_back(value); }
  void QueueFloat(float value) { floats_.push_back(value); }
  std::optional<std::uint64_t> LastSeed() const { return lastSeed_; }

  void Seed(std::uint64_t seed) override { lastSeed_ = seed; }
  int Range(int low, int high) override;
  float Range(float low, float high) override;
  float Value() override;

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  std::optional<std::uint64_t> lastSeed_;
};

}  // namespace platform

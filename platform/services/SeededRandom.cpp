#include "platform/services/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {
constexpr std::uint64_t kUnitSteps = std::uint64_t{1} << 24;

float Finite(float bound) {
  const float largest = std::numeric_limits<float>::max();
  return std::clamp(bound, -largest, largest);
}
}  // namespace

std::uint64_t SeededRandom::Below(std::uint64_t span) {
  // The lowest 2^64 mod span draws would favour the low remainders, so they are drawn again.
  const std::uint64_t skipped = (std::numeric_limits<std::uint64_t>::max() - span + 1) % span;
  std::uint64_t draw = engine_();
  while (draw < skipped) {
    draw = engine_();
  }
  return draw % span;
}

int SeededRandom::Range(int low, int high) {
  if (high <= low) {
    return low;
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
  return static_cast<int>(static_cast<std::int64_t>(low) + static_cast<std::int64_t>(Below(span)));
}

float SeededRandom::Range(float low, float high) {
  if (std::isnan(low) || std::isnan(high)) {
    return 0.0f;
  }
  low = Finite(low);
  high = Finite(high);
  const float unit = Value();
  if (unit == 1.0f) {
    return high;
  }
  // In double the span of two finite floats cannot overflow; the clamp keeps rounding from
  // stepping past either end before the narrowing.
  const double between =
      static_cast<double>(low) + (static_cast<double>(high) - low) * static_cast<double>(unit);
  return static_cast<float>(std::clamp(between, static_cast<double>(std::min(low, high)),
                                       static_cast<double>(std::max(low, high))));
}

float SeededRandom::Value() {
  return static_cast<float>(Below(kUnitSteps + 1)) / static_cast<float>(kUnitSteps);
}

}  // namespace platform

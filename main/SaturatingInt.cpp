/*
 * Does int arithmetic in a wider type, then clamps the result back into range.
 */
#include "main/SaturatingInt.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvane::Main {

namespace {
using Limits = std::numeric_limits<int>;

int ClampToInt(std::int64_t value) {
  if (value > Limits::max()) {
    return Limits::max();
  }
  if (value < Limits::min()) {
    return Limits::min();
  }
  return static_cast<int>(value);
}
}  // namespace

// One operand is widened before adding, so the sum of two ints cannot overflow.
int SaturatingAdd(int a, int b) {
  return ClampToInt(static_cast<std::int64_t>(a) + b);
}

int SaturatingSubtract(int a, int b) {
  return ClampToInt(static_cast<std::int64_t>(a) - b);
}

int TruncateToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  const double whole = std::trunc(value);
  // The bounds are tested before the cast, because converting an out-of-range double is undefined.
  if (whole >= static_cast<double>(Limits::max())) {
    return Limits::max();
  }
  if (whole <= static_cast<double>(Limits::min())) {
    return Limits::min();
  }
  return static_cast<int>(whole);
}

}  // namespace Korvane::Main

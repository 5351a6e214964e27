#include "platform/ui/NumberFormat.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/NumberText.h"

namespace platform {

namespace {

// The words for values that are no number: checked first, so that nothing below rounds or
// converts them.
const char* NonFinite(float value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0.0f ? "Infinity" : "-Infinity";
  }
  return nullptr;
}

// `value` × 10^decimals rounded to a whole number, halves away from zero, as decimal digits
// with a point put back in. A float times 10 is exact in a double (24 + 4 bits of 53), so the
// only rounding is the one asked for.
std::string FormatRounded(float value, int decimals) {
  if (const char* word = NonFinite(value)) {
    return word;
  }
  const double scaled = std::round(static_cast<double>(value) * (decimals == 0 ? 1.0 : 10.0));
  if (scaled == 0.0) {
    return decimals == 0 ? "0" : "0.0";  // never "-0"
  }
  // The double is a whole number here: fixed notation prints it digit for digit.
  std::string digits = fmt::format("{:.0f}", std::fabs(scaled));
  if (decimals > 0) {
    if (digits.size() <= static_cast<std::size_t>(decimals)) {
      digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, '.');
  }
  if (scaled < 0.0) {
    digits.insert(0, 1, '-');
  }
  return digits;
}

}  // namespace

std::string FormatWhole(float value) {
  return FormatRounded(value, 0);
}

std::string FormatOneDecimal(float value) {
  return FormatRounded(value, 1);
}

std::string FormatGeneral(float value) {
  if (const char* word = NonFinite(value)) {
    return word;
  }
  if (value == 0.0f) {
    return "0";
  }
  return ShortestPositionalText(value);
}

}  // namespace platform

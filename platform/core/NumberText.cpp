#include "platform/core/NumberText.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// True when the mantissa of the number text (before any exponent) has a digit other than 0.
bool HasNonzeroDigit(std::string_view number) {
  for (const char c : number) {
    if (c == 'e' || c == 'E') {
      return false;
    }
    if (c >= '1' && c <= '9') {
      return true;
    }
  }
  return false;
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
  T read{};
  const fast_float::from_chars_result parsed = fast_float::from_chars(first, last, read);
  if (parsed.ec != std::errc()) {
    return {parsed.ptr, parsed.ec};
  }
  // The parser rounds a number too large to infinity and a too small one to zero without
  // saying so; the words "inf" and "nan" and a written zero are what they say.
  const std::string_view number(first, static_cast<std::size_t>(parsed.ptr - first));
  const char lead = number.front() == '-' ? number[1] : number.front();
  const bool isWord = lead == 'i' || lead == 'I' || lead == 'n' || lead == 'N';
  if (!isWord && (std::isinf(read) || (read == T{0} && HasNonzeroDigit(number)))) {
    return {parsed.ptr, std::errc::result_out_of_range};
  }
  value = read;
  return {parsed.ptr, std::errc()};
}

// The shortest digits of a finite, nonzero float, without trailing zeros, and the power of ten
// of the first digit: 0.00125 is {false, "125", -3}.
struct ShortestDigits {
  bool negative;
  std::string digits;
  int exponent;
};

ShortestDigits Decompose(float value) {
  // fmt prints the shortest digits, in positional or exponent form by its own choice:
  // "1.25e-05", "0.00125", "240823470".
  const std::string text = fmt::format("{}", value);
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  const std::string_view mantissa =
      std::string_view(text).substr(negative ? 1 : 0, e == std::string::npos ? e : e - negative);
  ShortestDigits out{negative, {}, 0};
  int pointAt = static_cast<int>(mantissa.size());  // digits before the point, zeros included
  int leadingZeros = 0;
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    if (mantissa[i] == '.') {
      pointAt = static_cast<int>(i);
    } else if (out.digits.empty() && mantissa[i] == '0') {
      ++leadingZeros;
    } else {
      out.digits += mantissa[i];
    }
  }
  // Leading zeros before the point lower the first digit's place as much as those after it.
  out.exponent = pointAt - leadingZeros - 1;
  if (e != std::string::npos) {
    out.exponent += std::atoi(text.c_str() + e + 1);
  }
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

std::string Positional(float value, const ShortestDigits& shortest) {
  // Whole numbers print every digit of their exact value, as fixed notation of no decimals.
  // Any other float is below 2^23, where the nearest whole number lies further than half the
  // spacing of floats: its shortest digits keep the whole part and only need placing.
  if (std::nearbyint(value) == value) {
    return fmt::format("{:.0f}", value);
  }
  std::string text = shortest.negative ? "-" : "";
  if (shortest.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-shortest.exponent - 1), '0');
    text += shortest.digits;
  } else {
    const auto whole = static_cast<std::size_t>(shortest.exponent) + 1;
    text.append(shortest.digits, 0, whole);
    text += '.';
    text.append(shortest.digits, whole);
  }
  return text;
}

}  // namespace

std::from_chars_result ReadNumber(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}

std::from_chars_result ReadNumber(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}

std::string ShortestText(float value) {
  if (!std::isfinite(value) || value == 0.0f) {
    return fmt::format("{}", value);
  }
  // Positional or "d.ddde+XX", whichever is shorter, positional on a tie.
  const ShortestDigits shortest = Decompose(value);
  std::string positional = Positional(value, shortest);
  std::string scientific = shortest.negative ? "-" : "";
  scientific += shortest.digits.front();
  if (shortest.digits.size() > 1) {
    scientific += '.';
    scientific.append(shortest.digits, 1);
  }
  scientific +=
      fmt::format("e{}{:02}", shortest.exponent < 0 ? '-' : '+', std::abs(shortest.exponent));
  return positional.size() <= scientific.size() ? positional : scientific;
}

std::string ShortestPositionalText(float value) {
  if (!std::isfinite(value) || value == 0.0f) {
    return fmt::format("{}", value);
  }
  return Positional(value, Decompose(value));
}

}  // namespace platform

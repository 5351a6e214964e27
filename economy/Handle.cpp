#include "economy/Handle.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/NumberText.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace Korvane::Tools::SpinWheel {

namespace {

// Whether the number's digits before any point hold something other than zeros, so that a
// number out of the float range is too large rather than too small.
bool HasWholePart(std::string_view number) {
  for (const char c : number) {
    if (c == '.') {
      return false;
    }
    if (c >= '1' && c <= '9') {
      return true;
    }
  }
  return false;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether digits, or a point and a digit, start at `at`.
bool StartsDigits(std::string_view text, std::size_t at) {
  return at < text.size() &&
         (IsDigit(text[at]) || (text[at] == '.' && at + 1 < text.size() && IsDigit(text[at + 1])));
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
  while (at < text.size() && IsDigit(text[at])) {
    ++at;
  }
  return at;
}

// The leftmost `[-+]?[0-9]*\.?[0-9]+` in `text`, each match as long as it goes, found in one
// pass: a regular expression engine recurses once per digit, so a long name ran out of stack.
std::optional<std::string_view> FirstNumberText(std::string_view text) {
  for (std::size_t start = 0; start < text.size(); ++start) {
    const bool sign = text[start] == '-' || text[start] == '+';
    const std::size_t digits = sign ? start + 1 : start;
    if (!StartsDigits(text, digits)) {
      continue;
    }
    std::size_t end = SkipDigits(text, digits);
    if (end < text.size() && text[end] == '.' && StartsDigits(text, end)) {
      end = SkipDigits(text, end + 1);
    }
    return text.substr(start, end - start);
  }
  return std::nullopt;
}

}  // namespace

std::optional<float> Handle::FirstNumber(std::string_view name) {
  const std::optional<std::string_view> found = FirstNumberText(name);
  if (!found) {
    return std::nullopt;
  }
  std::string_view number = *found;
  const bool negative = number.front() == '-';
  if (number.front() == '+' || negative) {
    number.remove_prefix(1);
  }
  float value = 0.0f;
  const std::from_chars_result parsed =
      platform::ReadNumber(number.data(), number.data() + number.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    value = HasWholePart(number) ? std::numeric_limits<float>::max() : 0.0f;
  }
  return negative ? -value : value;
}

void Handle::OnTriggerBegin(platform::Collider& other) {
  if (const std::optional<float> number = FirstNumber(other.Owner().name)) {
    multiplier = *number;
  }
}

}  // namespace Korvane::Tools::SpinWheel

#include "economy/Handle.h"

#include <charconv>
#include <limits>
#include <regex>
#include <string>
#include <system_error>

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

}  // namespace

std::optional<float> Handle::FirstNumber(std::string_view name) {
  static const std::regex kNumber(R"(([-+]?[0-9]*\.?[0-9]+))");
  std::cmatch match;
  if (!std::regex_search(name.data(), name.data() + name.size(), match, kNumber)) {
    return std::nullopt;
  }
  std::string_view number(match[1].first, static_cast<std::size_t>(match[1].length()));
  const bool negative = number.front() == '-';
  if (number.front() == '+' || negative) {
    number.remove_prefix(1);
  }
  float value = 0.0f;
  const std::from_chars_result parsed =
      std::from_chars(number.data(), number.data() + number.size(), value);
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

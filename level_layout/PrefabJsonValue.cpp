/*
 * Checks and converts the numbers of a parameter record between JSON and C++ for the templates in
 * the header. Writing goes through FloatForJson; reading goes through the number readers, which
 * return false with a reason in `problem` when a value does not fit. The enclosing readers put the
 * element or member name in front of that reason, so the final message gives the path to the bad
 * value.
 */
#include "level_layout/PrefabJsonValue.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"

namespace Korvane::Tools::LevelEditor {

namespace {
// 2^63: the first double past the int64 range.
constexpr double kInt64End = 9223372036854775808.0;

bool WithinBounds(std::int64_t value, JsonBounds bounds, std::string& problem) {
  if (value < bounds.lowest || value > bounds.highest) {
    problem = fmt::format("{} is outside {} … {}", value, bounds.lowest, bounds.highest);
    return false;
  }
  return true;
}
}  // namespace

double FloatForJson(float value) {
  // Infinities and NaN have no digits to shorten, so they pass through unchanged.
  if (!std::isfinite(value)) {
    return static_cast<double>(value);
  }
  // Widening 0.1f directly gives 0.10000000149011612; going through the text "0.1" gives the
  // double 0.1, which still narrows back to the same float.
  const std::string text = platform::ShortestText(value);
  double shortest = static_cast<double>(value);
  platform::ReadNumber(text.data(), text.data() + text.size(), shortest);
  // The shortest text of the largest float, 3.4028235e+38, reads as a double just past it,
  // which no float holds (the reader refuses it); the float's exact value reads back.
  if (std::abs(shortest) > static_cast<double>(std::numeric_limits<float>::max())) {
    return static_cast<double>(value);
  }
  return shortest;
}

std::string_view JsonKindName(const Json& json) {
  return json.type_name();
}

// `out` may already hold the refused value when this returns false, so callers use it only on
// success.
bool ReadWholeNumber(const Json& json, JsonBounds bounds, std::int64_t& out, std::string& problem) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    // The comparison is made before the cast because an unsigned value above the int64 range would
    // turn negative and could then slip past the lower bound.
    if (std::cmp_greater(value, bounds.highest)) {
      problem = fmt::format("{} is outside {} … {}", value, bounds.lowest, bounds.highest);
      return false;
    }
    out = static_cast<std::int64_t>(value);
    return WithinBounds(out, bounds, problem);
  }
  if (json.is_number_integer()) {
    out = json.get<std::int64_t>();
    return WithinBounds(out, bounds, problem);
  }
  if (json.is_number_float()) {
    const double value = json.get<double>();
    // A whole number written with a fraction part is accepted: 3.0 reads as 3, while 3.5 is
    // refused.
    if (!std::isfinite(value) || std::trunc(value) != value) {
      problem = fmt::format("expected a whole number, found {}", value);
      return false;
    }
    // Converting a double outside the int64 range is undefined, so this comes before the cast. The
    // test is uneven because -2^63 fits and 2^63 does not.
    if (value < -kInt64End || value >= kInt64End) {
      problem = fmt::format("{} is outside {} … {}", value, bounds.lowest, bounds.highest);
      return false;
    }
    out = static_cast<std::int64_t>(value);
    return WithinBounds(out, bounds, problem);
  }
  problem = fmt::format("expected a whole number, found {}", JsonKindName(json));
  return false;
}

bool ReadFloatingNumber(const Json& json, double lowest, double highest, double& out,
                        std::string& problem) {
  if (!json.is_number()) {
    problem = fmt::format("expected a number, found {}", JsonKindName(json));
    return false;
  }
  const double value = json.get<double>();
  if (!std::isfinite(value) || value < lowest || value > highest) {
    problem = fmt::format("{} is outside the range of the member", value);
    return false;
  }
  out = value;
  return true;
}

namespace detail {

// The length must match exactly. A refusal at element 2 leaves elements 0 and 1 already written,
// so `out` should be a temporary, as it is in ReadJsonValue.
bool ReadFloats(const Json& json, float* out, std::size_t count, std::string& problem) {
  if (!json.is_array() || json.size() != count) {
    problem = fmt::format("expected an array of {} numbers, found {}", count,
                          json.is_array() ? fmt::format("{} elements", json.size())
                                          : std::string(JsonKindName(json)));
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    double number = 0.0;
    if (!ReadFloatingNumber(json[i], std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::max(), number, problem)) {
      problem = fmt::format("element {}: {}", i, problem);
      return false;
    }
    out[i] = static_cast<float>(number);
  }
  return true;
}

}  // namespace detail

}  // namespace Korvane::Tools::LevelEditor

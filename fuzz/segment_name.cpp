// The spin wheel reads its multiplier from the first number in a segment's name: any name of
// any length gives a finite number or none, none exactly when the name holds no digit, and on
// names short enough for a regular expression engine's recursion, the number it reads is the
// one of the first match of `[-+]?[0-9]*\.?[0-9]+`.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <regex>
#include <string_view>

#include "economy/Handle.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"

namespace {

constexpr std::size_t kLongestForTheRegex = 512;

// The match's text as the reader would take it, or none.
std::optional<std::string_view> RegexNumber(std::string_view name) {
  static const std::regex kNumber(R"([-+]?[0-9]*\.?[0-9]+)");
  std::cmatch match;
  if (!std::regex_search(name.data(), name.data() + name.size(), match, kNumber)) {
    return std::nullopt;
  }
  return std::string_view(match[0].first, static_cast<std::size_t>(match[0].length()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name = fuzz::AsText(data, size);
  const std::optional<float> number = Korvane::Tools::SpinWheel::Handle::FirstNumber(name);
  const bool hasDigit = name.find_first_of("0123456789") != std::string_view::npos;
  fuzz::Require(number.has_value() == hasDigit,
                "a name gives a number exactly when it has a digit");
  if (number) {
    fuzz::Require(std::isfinite(*number), "a segment's number is finite");
  }
  if (name.size() <= kLongestForTheRegex) {
    const std::optional<std::string_view> matched = RegexNumber(name);
    fuzz::Require(matched.has_value() == number.has_value(), "the regex finds a number alike");
    if (matched) {
      // Its own reading of the match, so that only where the match is can differ.
      fuzz::Require(Korvane::Tools::SpinWheel::Handle::FirstNumber(*matched) == number,
                    "the number is the one of the regex's first match");
    }
  }
  return 0;
}

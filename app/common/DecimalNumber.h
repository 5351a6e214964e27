#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A whole number from the command line, in decimal digits only: no sign, no base prefix, no
// spaces, and a leading zero is a plain zero ("010" is ten, never eight).
struct DecimalNumber {
  std::optional<std::uint64_t> value;
  // Why there is no value: "not a number" or "out of range", with the text and the range.
  std::string problem;

  static DecimalNumber Read(std::string_view text, std::uint64_t lowest, std::uint64_t highest);
};

}  // namespace app

/*
 * Reads a text of decimal digits as a 64-bit number within given bounds, or tells why it cannot.
 */
#include "app/common/DecimalNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace app {

DecimalNumber DecimalNumber::Read(std::string_view text, std::uint64_t lowest,
                                  std::uint64_t highest) {
  // all_of is true for an empty text, so that case is tested by itself.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    return {.value = std::nullopt,
            .problem = fmt::format("'{}' is not a number (whole decimal digits only)", text)};
  }
  std::uint64_t value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value, 10);
  // On overflow from_chars leaves the value at 0, which could lie within the bounds, so the error
  // code is tested too.
  if (parsed.ec == std::errc::result_out_of_range || value < lowest || value > highest) {
    return {.value = std::nullopt,
            .problem = fmt::format("{} is out of range ({} to {})", text, lowest, highest)};
  }
  return {.value = value, .problem = {}};
}

}  // namespace app

// The spin wheel reads its multiplier from the first number in a segment's name: any name
// gives a finite number or none, and none exactly when the name holds no digit.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "economy/Handle.h"
#include "fuzz/support/FuzzBytes.h"
#include "fuzz/support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view name = fuzz::AsText(data, size);
  const std::optional<float> number = Korvane::Tools::SpinWheel::Handle::FirstNumber(name);
  const bool hasDigit = name.find_first_of("0123456789") != std::string_view::npos;
  fuzz::Require(number.has_value() == hasDigit,
                "a name gives a number exactly when it has a digit");
  if (number) {
    fuzz::Require(std::isfinite(*number), "a segment's number is finite");
  }
  return 0;
}

#pragma once

#include <charconv>
#include <concepts>
#include <string>

namespace platform {

// The game's one path between floating-point numbers and text, the same digits on every
// toolchain: the C++ library's own floating-point conversions are missing from some, and
// differ in their rounding on others.

// Reads a number in the general format ("12", "-0.5", "1e-3", "inf", "nan"; no leading '+'
// or blanks) from the start of [first, last), exactly rounded. As std::from_chars: `ptr` is
// past the number read; a text that starts with no number is `invalid_argument`; a number too
// large for the type, or a nonzero one that rounds to zero, is `result_out_of_range`. On an
// error the value is left as it was.
std::from_chars_result ReadNumber(const char* first, const char* last, float& value);
std::from_chars_result ReadNumber(const char* first, const char* last, double& value);
// Whole numbers as std::from_chars reads them in base 10, so one name serves every number type.
template <std::integral T>
std::from_chars_result ReadNumber(const char* first, const char* last, T& value) {
  return std::from_chars(first, last, value);
}

// The shortest text that reads back as the same value, in the general format ("2.5",
// "1e+20", "-0", "inf"); for finite values, digits as std::to_chars gives them.
std::string ShortestText(float value);

// The shortest text in positional notation that reads back as the same value, which for a
// whole number is all its digits ("16777216", "0.00001", "100000002004087734272"). Finite
// values only (a value that is not prints "nan", "inf" or "-inf").
std::string ShortestPositionalText(float value);

}  // namespace platform

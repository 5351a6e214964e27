#pragma once

#include <string>

namespace platform {

// The number formats the game shows. Each prints the float's exact binary value, rounded: no
// dependence on the locale, no exponent, no "-0". Not-a-number prints "NaN" and the infinities
// "Infinity" and "-Infinity": plain ASCII that every font has and no reader mistakes for a
// real amount. Short results fit the string's inline storage, so they allocate nothing.

// "0": the nearest whole number, halves away from zero (2.5 → "3", -2.5 → "-3", -0.4 → "0").
std::string FormatWhole(float value);
// "0.0": one decimal, halves away from zero (0.25 → "0.3", 59.94 → "59.9").
std::string FormatOneDecimal(float value);
// The shortest text that reads back as the same float, always positional:
// 2.5 → "2.5", 3 → "3", -0 → "0", 1e7 → "10000000", 1e-5 → "0.00001".
std::string FormatGeneral(float value);

}  // namespace platform

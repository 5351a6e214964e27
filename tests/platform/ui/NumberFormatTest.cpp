/*
 * Checks the three ways a float becomes text for display: as a whole number, with one decimal, and
 * in a general form that keeps the value. A table runs the same values through all three, and a
 * second test parses the general form back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "platform/ui/NumberFormat.h"

namespace platform {
namespace {

// One input with the text expected from each of the three formats.
struct FormatCase {
  float value;
  const char* whole;
  const char* oneDecimal;
  const char* general;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(NumberFormat, Table) {
  // Halves round away from zero, so 0.5 gives 1 and 2.5 gives 3, where rounding to even would give
  // 0 and 2. A result that rounds to zero loses its minus sign: -0.04 is 0.0 with one decimal but
  // keeps its sign in the general form.
  const FormatCase cases[] = {
      {0.0f, "0", "0.0", "0"},
      {-0.0f, "0", "0.0", "0"},
      {2.5f, "3", "2.5", "2.5"},
      {-2.5f, "-3", "-2.5", "-2.5"},
      {0.5f, "1", "0.5", "0.5"},
      {-0.5f, "-1", "-0.5", "-0.5"},
      {-0.4f, "0", "-0.4", "-0.4"},
      {-0.04f, "0", "0.0", "-0.04"},
      {1.5f, "2", "1.5", "1.5"},
      {2.6f, "3", "2.6", "2.6"},
      {-3.0f, "-3", "-3.0", "-3"},
      {0.8f, "1", "0.8", "0.8"},
      {0.25f, "0", "0.3", "0.25"},  // an exact half of a tenth rounds away from zero
      {-0.25f, "0", "-0.3", "-0.25"},
      {0.35f, "0", "0.3", "0.35"},  // the float is 0.3499999..., below the half
      {59.94f, "60", "59.9", "59.94"},
      {16.666666f, "17", "16.7", "16.666666"},
      {1234567.0f, "1234567", "1234567.0", "1234567"},
      {1e7f, "10000000", "10000000.0", "10000000"},
      {3e9f, "3000000000", "3000000000.0", "3000000000"},  // beyond any 32-bit integer
      {0.00001f, "0", "0.0", "0.00001"},
      {kNaN, "NaN", "NaN", "NaN"},
      {kInf, "Infinity", "Infinity", "Infinity"},
      {-kInf, "-Infinity", "-Infinity", "-Infinity"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(FormatWhole(c.value), c.whole) << c.general;
    EXPECT_EQ(FormatOneDecimal(c.value), c.oneDecimal) << c.general;
    EXPECT_EQ(FormatGeneral(c.value), c.general) << c.general;
  }
}

TEST(NumberFormat, GeneralReadsBackAsTheSameFloat) {
  // Includes a value with no finite decimal form, one near the largest float and one at the very
  // small end, where too few digits would read back as a neighbour.
  for (const float value : {0.1f, 1.0f / 3.0f, 123.456f, -9.87654e-3f, 3.4e38f, 1.4e-45f}) {
    EXPECT_EQ(std::strtof(FormatGeneral(value).c_str(), nullptr), value) << FormatGeneral(value);
  }
}

}  // namespace
}  // namespace platform

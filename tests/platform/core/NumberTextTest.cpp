/*
 * Checks the conversion of numbers to text and back: shortest digits in general and positional
 * form, reading with its error codes and end pointers, and the bit casts that the comparisons rely
 * on. Tables cover the edge values, then a long seeded run tries many floats. That run also
 * compares with the standard library's own output where the library has floating-point
 * conversions.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/core/BitCast.h"
#include "platform/core/NumberText.h"

namespace platform {
namespace {

struct TextCase {
  float value;
  const char* shortest;
  const char* positional;
};

TEST(NumberTextTest, WritesTheShortestDigitsInEitherForm) {
  // The general form takes the shorter notation: 1e-05 has 5 characters against 7 for 0.00001,
  // while 0.00125 has 7 against 8 for 1.25e-03.
  const TextCase cases[] = {
      {2.5f, "2.5", "2.5"},
      {3.0f, "3", "3"},
      {-0.0f, "-0", "-0"},
      {0.1f, "0.1", "0.1"},
      {1e-5f, "1e-05", "0.00001"},
      {0.00125f, "0.00125", "0.00125"},
      {1e7f, "1e+07", "10000000"},
      {1.5e7f, "1.5e+07", "15000000"},
      // Whole numbers past 2^24 print their exact value in positional form.
      {240823472.0f, "240823472", "240823472"},
      {1e20f, "1e+20", "100000002004087734272"},
      {-1.25e-3f, "-0.00125", "-0.00125"},
      {std::numeric_limits<float>::denorm_min(), "1e-45",
       "0.000000000000000000000000000000000000000000001"},
      {std::numeric_limits<float>::infinity(), "inf", "inf"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(ShortestText(c.value), c.shortest) << c.shortest;
    EXPECT_EQ(ShortestPositionalText(c.value), c.positional) << c.shortest;
  }
}

struct ReadCase {
  const char* text;
  std::errc error;
  std::size_t length;  // characters read
  float value;         // when read
};

TEST(NumberTextTest, ReadsAsTheStandardLibraryDoes) {
  const float kept = 7.0f;  // a value an error must leave as it was
  // Reading stops at the first character that cannot continue the number, so "1e" gives 1 with
  // length 1: an exponent without digits is not part of it. "0e-50" is a real zero, "1e-40" still
  // fits as a subnormal, but "1e-50" is too small for a float and is out of range.
  const ReadCase cases[] = {
      {"12", std::errc(), 2, 12.0f},
      {"-0.5x", std::errc(), 4, -0.5f},
      {"1e-3", std::errc(), 4, 0.001f},
      {"5.", std::errc(), 2, 5.0f},
      {".5", std::errc(), 2, 0.5f},
      {"1e", std::errc(), 1, 1.0f},
      {"0e-50", std::errc(), 5, 0.0f},
      {"1e-40", std::errc(), 5, 1e-40f},
      {"inf", std::errc(), 3, std::numeric_limits<float>::infinity()},
      {"1e39", std::errc::result_out_of_range, 4, kept},
      {"-1e39", std::errc::result_out_of_range, 5, kept},
      {"1e-50", std::errc::result_out_of_range, 5, kept},
      {"+1", std::errc::invalid_argument, 0, kept},
      {" 1", std::errc::invalid_argument, 0, kept},
      {"", std::errc::invalid_argument, 0, kept},
  };
  for (const ReadCase& c : cases) {
    const std::string_view text(c.text);
    float value = kept;
    const std::from_chars_result read = ReadNumber(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(read.ec, c.error) << c.text;
    // Text that is out of range is still consumed, so its length counts: 4 for "1e39". Where no
    // number was found the length in the table is not checked.
    if (read.ec != std::errc::invalid_argument) {
      EXPECT_EQ(static_cast<std::size_t>(read.ptr - text.data()), c.length) << c.text;
    }
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// Any float's texts read back as the same bits, and match what this machine's standard
// library writes, where it has the conversions.
TEST(NumberTextTest, RoundTripsAndMatchesTheStandardLibraryOverManyFloats) {
  // The fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 bits(12345);
  for (int i = 0; i < 200000; ++i) {
    const auto value = BitCast<float>(static_cast<std::uint32_t>(bits()));
    // Random bits reach both signs, all exponents and subnormals. Infinities and NaNs are skipped,
    // since a NaN's exact bits cannot be recovered from its text.
    if (!std::isfinite(value)) {
      continue;
    }
    for (const std::string& text : {ShortestText(value), ShortestPositionalText(value)}) {
      float back = 0.0f;
      ReadNumber(text.data(), text.data() + text.size(), back);
      // Bits are compared because -0.0f == 0.0f would hide a lost sign.
      ASSERT_EQ(BitCast<std::uint32_t>(back), BitCast<std::uint32_t>(value)) << text;
      // The same text read as a double and then narrowed must land on the same float, in spite of
      // being rounded twice.
      double wide = 0.0;
      ReadNumber(text.data(), text.data() + text.size(), wide);
      ASSERT_EQ(static_cast<float>(wide), value) << text;
    }
#if defined(__cpp_lib_to_chars)
    char buffer[128];
    const auto general = std::to_chars(buffer, buffer + sizeof buffer, value);
    ASSERT_EQ(ShortestText(value), std::string(buffer, general.ptr));
    const auto fixed =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    ASSERT_EQ(ShortestPositionalText(value), std::string(buffer, fixed.ptr));
#endif
  }
}

TEST(NumberTextTest, ReadsWholeNumbersInBaseTen) {
  const std::string_view text = "-42z";
  int value = 0;
  const std::from_chars_result read = ReadNumber(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(read.ec, std::errc());
  EXPECT_EQ(read.ptr, text.data() + 3);
  EXPECT_EQ(value, -42);
}

// 1.0f has a biased exponent of 127 and no fraction bits, which gives 0x3f800000; negative zero
// has the sign bit alone.
TEST(BitCastTest, KeepsEveryBit) {
  EXPECT_EQ(BitCast<std::uint32_t>(1.0f), 0x3f800000u);
  EXPECT_EQ(BitCast<std::uint32_t>(-0.0f), 0x80000000u);
  EXPECT_EQ(BitCast<float>(0x7f800000u), std::numeric_limits<float>::infinity());
  EXPECT_EQ(BitCast<std::uint64_t>(BitCast<double>(0x0123456789abcdefull)), 0x0123456789abcdefull);
}

}  // namespace
}  // namespace platform

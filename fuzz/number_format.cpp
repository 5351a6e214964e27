// The number formats the HUD shows and the slider precision of a designer's step, over every
// float the input's bytes make (4 bytes each): plain positional text that reads back as the
// value it stands for, never an exponent or "-0", words for what is no number.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/RangeStep.h"
#include "fuzz/support/FuzzCheck.h"
#include "platform/ui/NumberFormat.h"

namespace {

using fuzz::Require;

// The text as a double, read whole; NaN when it is not all one number.
double Read(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters count as failure too. NaN equals nothing, so unreadable text fails every
  // equality check made on the result.
  return error == std::errc() && end == text.data() + text.size() ? value : std::nan("");
}

void RequirePlain(const std::string& text) {
  Require(!text.empty(), "a format gives some text");
  Require(text.find_first_not_of("-.0123456789") == std::string::npos,
          "a finite value prints as digits, a sign and a point only");
  // The numeric comparisons cannot catch this, because -0.0 == 0.0 holds; only the text shows the
  // sign.
  Require(text != "-0" && text != "-0.0", "no format prints minus zero");
}

void CheckRounded(float value) {
  const std::string whole = platform::FormatWhole(value);
  const std::string tenths = platform::FormatOneDecimal(value);
  // Handled first because NaN would fail the numeric comparisons below even when its text is
  // right.
  if (!std::isfinite(value)) {
    const std::string word = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    Require(whole == word && tenths == word, "a value that is no number prints as its word");
    return;
  }
  RequirePlain(whole);
  RequirePlain(tenths);
  Require(whole.find('.') == std::string::npos, "the whole format has no point");
  // Every float converts to double exactly, so the rounding here sees the value itself.
  Require(Read(whole) == std::round(static_cast<double>(value)),
          "the whole format is the value rounded, halves away from zero");
  const std::size_t point = tenths.find('.');
  Require(point != std::string::npos && point + 2 == tenths.size(),
          "the one-decimal format has exactly one decimal");
  // Dropping the point scales by ten without the error of multiplying a decimal fraction. For 2.25
  // the text "2.3" becomes "23", and 22.5 rounds to 23 as well.
  std::string scaled = tenths;
  scaled.erase(point, 1);
  Require(Read(scaled) == std::round(static_cast<double>(value) * 10.0),
          "the one-decimal format is the value rounded to tenths, halves away from zero");
}

void CheckGeneral(float value) {
  const std::string text = platform::FormatGeneral(value);
  const std::int32_t precision = Korvane::Extentions::RangeStep::Precision(value);
  Require(precision >= 0 && precision <= 7, "a step's precision is 0 to 7 decimals");
  if (!std::isfinite(value)) {
    Require(precision == 0, "a step that is no number shows no decimals");
    return;
  }
  RequirePlain(text);
  // Read back as a float, not through Read: the shortest text identifies only the float, and "0.1"
  // read as a double differs from 0.1f.
  float back = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
  Require(error == std::errc() && end == text.data() + text.size() && back == value,
          "the general format reads back as the same float");
  const std::size_t point = text.find('.');
  const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
  // The decimals are counted from the formatter's text, independently of Precision, so the two
  // must agree. 0.25 gives 2 on both sides; a text with ten decimals is capped at 7.
  Require(precision == static_cast<std::int32_t>(std::min<std::size_t>(decimals, 7)),
          "a step's precision counts the decimals of its shortest text, at most 7");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Fewer than four bytes left at the end are ignored: ten bytes make two floats. Any bit pattern
  // can occur, including NaN and the infinities.
  for (std::size_t at = 0; at + sizeof(float) <= size; at += sizeof(float)) {
    float value = 0.0f;
    // Copying the bytes avoids reading a float through a pointer that may be misaligned.
    std::memcpy(&value, data + at, sizeof value);
    CheckRounded(value);
    CheckGeneral(value);
  }
  return 0;
}

/*
 * Decodes UTF-8 one code point at a time, moving index past a whole sequence only after its
 * length, continuation bytes and value have passed their checks.
 */
#include "app/gpu/Utf8.h"

namespace app {

// index must be below text.size(), since the lead byte is read without a check.
char32_t NextCodepoint(std::string_view text, std::size_t& index) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(index);
  std::size_t length = 0;
  char32_t codepoint = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    codepoint = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    codepoint = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    codepoint = lead & 0x07u;
  } else {
    ++index;
    return kReplacement;
  }
  if (index + length > text.size()) {
    ++index;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = byte(index + i);
    if ((next & 0xC0) != 0x80) {
      ++index;
      return kReplacement;
    }
    // Each byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    codepoint = (codepoint << 6) | (next & 0x3Fu);
  }
  // Overlong forms and surrogates are malformed too.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table is indexed by length: C0 80 decodes to 0, below the 0x80 that needs two bytes, so it
  // is refused.
  if (codepoint < kSmallest[length] || codepoint > 0x10FFFF ||
      (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
    ++index;
    return kReplacement;
  }
  index += length;
  return codepoint;
}

}  // namespace app

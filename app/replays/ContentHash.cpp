/*
 * Folds each byte into one running value, xor first and then multiply, so order counts but call
 * boundaries do not: adding "ab" equals adding "a", then "b".
 */
#include "app/replays/ContentHash.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/BitCast.h"

namespace app {

namespace {
constexpr std::uint64_t kPrime = 0x100000001b3ULL;
}  // namespace

void ContentHash::Add(std::span<const unsigned char> bytes) {
  for (const unsigned char byte : bytes) {
    value_ = (value_ ^ byte) * kPrime;
  }
}

void ContentHash::Add(std::string_view text) {
  for (const char c : text) {
    value_ = (value_ ^ static_cast<unsigned char>(c)) * kPrime;
  }
}

void ContentHash::Add(std::uint64_t value) {
  std::array<unsigned char, 8> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Lowest byte first on any machine: 0x0102 feeds 02, 01 and six zeros.
    bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  }
  Add(bytes);
}

void ContentHash::Add(float value) {
  Add(static_cast<std::uint64_t>(platform::BitCast<std::uint32_t>(value)));
}

std::string ContentHash::Hex() const {
  return fmt::format("{:016x}", value_);
}

}  // namespace app

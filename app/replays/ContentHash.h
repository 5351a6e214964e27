#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace app {

// 64-bit FNV-1a over bytes fed in order: cheap, with no dependency, and enough to tell changed
// data or a changed run apart. Not a defence against deliberate forgery.
class ContentHash {
 public:
  void Add(std::span<const unsigned char> bytes);
  void Add(std::string_view text);
  void Add(std::uint64_t value);
  // The raw bits of a float, so -0 and 0 (and any last-bit drift) tell apart.
  void Add(float value);

  // Sixteen lower-case hex digits.
  std::string Hex() const;

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace app

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// The input as text, byte for byte.
std::string_view AsText(const std::uint8_t* data, std::size_t size);

// `text` cut at every `separator`: one part more than it holds separators, at most `most`
// parts (the last one keeps the rest).
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t most);

}  // namespace fuzz

#pragma once

#include <cstddef>
#include <string_view>

namespace app {

// The code point that starts at `index` of UTF-8 `text`; moves `index` past it. A malformed
// or cut-off sequence reads as U+FFFD and skips one byte, so bad text never stalls a loop.
char32_t NextCodepoint(std::string_view text, std::size_t& index);

}  // namespace app

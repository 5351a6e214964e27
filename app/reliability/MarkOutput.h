#pragma once

#include <cstdint>
#include <string_view>

namespace app {

// Lines for a kill test: "mark", the frame, then tab-separated fields. Each goes straight to the
// standard error with one write, unbuffered, so a line printed before a kill is there after it.
class MarkOutput {
 public:
  static void Write(std::uint64_t frame, std::string_view fields);
};

}  // namespace app

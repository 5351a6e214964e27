#pragma once

#include <string_view>

namespace fuzz {

// A property every input must keep. A broken one is reported and aborts, so libFuzzer keeps
// the input as a crash like any sanitizer report.
void Require(bool holds, std::string_view property);

}  // namespace fuzz

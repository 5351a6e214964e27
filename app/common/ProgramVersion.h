#pragma once

#include <string_view>

namespace app {

// The program's version, written into every replay. Raise it with any change that makes a run
// of the same input play differently (rules, designer values, content), so older replays are
// refused by name rather than drifting.
inline constexpr std::string_view kProgramVersion = "0.1.0";

}  // namespace app

#pragma once

#include <filesystem>
#include <string_view>

namespace app::testing {

// An empty folder of this test process (two builds' suites may run at once on one machine),
// removed with the process's scratch folder when the process ends.
std::filesystem::path ScratchFolder(std::string_view name);

}  // namespace app::testing

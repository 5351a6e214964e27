#pragma once

#include <filesystem>
#include <string_view>

namespace app::testing {

// An empty folder of this test process, so two builds' suites can run at once on one machine.
std::filesystem::path ScratchFolder(std::string_view name);

}  // namespace app::testing

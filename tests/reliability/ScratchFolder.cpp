/*
 * Passes the name on to the process-wide scratch area, which makes the folder afresh.
 */
#include "ScratchFolder.h"

#include "platform/testing/ScratchFolder.h"

namespace app::testing {

std::filesystem::path ScratchFolder(std::string_view name) {
  return platform::testing::ProcessScratch().Fresh(name);
}

}  // namespace app::testing

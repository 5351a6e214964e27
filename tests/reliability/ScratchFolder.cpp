/*
 * Puts the process id into the path and wipes the folder on each call, so reusing a name within
 * one process deletes what the earlier caller left there.
 */
#include "ScratchFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace app::testing {

std::filesystem::path ScratchFolder(std::string_view name) {
  const auto folder = std::filesystem::path(::testing::TempDir()) /
                      ("korvane-reliability-" + std::to_string(getpid())) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace app::testing

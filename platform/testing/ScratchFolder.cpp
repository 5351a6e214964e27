/*
 * Gives tests temporary folders that start empty, with the process id in the name to keep test
 * processes running side by side apart.
 */
#include "platform/testing/ScratchFolder.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace platform::testing {

ScratchFolder::ScratchFolder(std::string_view name)
    : path_(std::filesystem::temp_directory_path() /
            ("korvane-" + std::string(name) + "-" + std::to_string(::getpid()))) {
  // Clears what an earlier process with the same id may have left; an error here is ignored,
  // whereas create_directories throws.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // The overload with an error code reports failure without throwing, which would end the program
  // from a destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::filesystem::path ScratchFolder::Fresh(std::string_view name) const {
  const std::filesystem::path folder = path_ / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

const ScratchFolder& ProcessScratch() {
  static const ScratchFolder scratch("tests");
  return scratch;
}

}  // namespace platform::testing

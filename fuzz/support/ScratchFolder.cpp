/*
 * Keeps one folder per process, named by its process id, from construction to destruction.
 * Cleaning up passes over errors, while a failure to make the folder or write a file ends the run
 * through Require.
 */
#include "fuzz/support/ScratchFolder.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "fuzz/support/FuzzCheck.h"

namespace fuzz {

namespace {
std::filesystem::path TempRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path();
}
}  // namespace

ScratchFolder::ScratchFolder()
    : path_(TempRoot() / ("korvane-fuzz-" + std::to_string(::getpid()))) {
  std::error_code error;
  // Process ids come round again, so a run that was killed may have left a folder of this name.
  // The next call overwrites `error`, so the check below judges the creation alone.
  std::filesystem::remove_all(path_, error);
  std::filesystem::create_directories(path_, error);
  Require(!error, "the scratch folder can be made");
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

void ScratchFolder::Empty() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
    std::filesystem::remove_all(entry.path(), error);
  }
}

std::filesystem::path ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a write that fails only then still shows in the
  // stream's state.
  out.close();
  Require(out.good(), "a scratch file can be written");
  return file;
}

}  // namespace fuzz

/*
 * Picks the save folder from the first usable source and creates it on request. Locate only works
 * out a path and makes nothing on disk, so Create has to run before files are written to a folder
 * that may not exist yet.
 */
#include "platform/services/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

DataFolder DataFolder::Locate(const std::filesystem::path& explicitFolder) {
  if (!explicitFolder.empty()) {
    return DataFolder(explicitFolder);
  }
  const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
  // An unset variable arrives as an empty path, which is not absolute, so this one check covers
  // unset, empty and relative.
  if (dataHome.is_absolute()) {
    return DataFolder(dataHome / kAppFolder);
  }
  const std::filesystem::path home = FromEnvironment("HOME");
  if (!home.empty()) {
    return DataFolder(home / ".local" / "share" / kAppFolder);
  }
  LogWarning("Neither XDG_DATA_HOME nor HOME is set; saving into ./{}", kAppFolder);
  return DataFolder(std::filesystem::path(kAppFolder));
}

bool DataFolder::Create() const {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) {
    LogError("Cannot create the data folder {}: {}", path_.string(), error.message());
    return false;
  }
  return true;
}

}  // namespace platform

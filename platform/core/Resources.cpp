/*
 * Stores assets by path; adding to a path already in use replaces its asset.
 */
#include "platform/core/Resources.h"

namespace platform {

void ResourceStore::Add(std::string path, std::shared_ptr<const Asset> asset) {
  assets_[std::move(path)] = std::move(asset);
}

void ResourceStore::Remove(std::string_view path) {
  auto found = assets_.find(path);
  if (found != assets_.end()) {
    assets_.erase(found);
  }
}

bool ResourceStore::IsUnder(std::string_view path, std::string_view folder) {
  if (folder.empty()) {
    return true;
  }
  if (folder.back() == '/') {
    folder.remove_suffix(1);
  }
  // The '/' test keeps "Levels2/A" out of "Levels"; the size test comes first so that index
  // exists.
  return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
         path[folder.size()] == '/';
}

}  // namespace platform

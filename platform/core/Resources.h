#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Anything the resources can hold: templates and data assets.
class Asset {
 public:
  virtual ~Asset() = default;
};

// Packaged resources by path, such as "Levels/Level 3". Paths are compared exactly; a folder
// is the text before a path's last '/'.
class ResourceStore {
 public:
  void Add(std::string path, std::shared_ptr<const Asset> asset);
  void Remove(std::string_view path);
  void Clear() { assets_.clear(); }

  template <class T>
  std::shared_ptr<const T> Find(std::string_view path) const {
    auto found = assets_.find(path);
    if (found == assets_.end()) {
      return nullptr;
    }
    return std::dynamic_pointer_cast<const T>(found->second);
  }

  // Every asset of kind T directly or indirectly under `folder` ("" means all), in path order.
  template <class T>
  std::vector<std::shared_ptr<const T>> FindAll(std::string_view folder) const {
    std::vector<std::shared_ptr<const T>> result;
    for (const auto& [path, asset] : assets_) {
      if (IsUnder(path, folder)) {
        if (auto typed = std::dynamic_pointer_cast<const T>(asset)) {
          result.push_back(std::move(typed));
        }
      }
    }
    return result;
  }

 private:
  static bool IsUnder(std::string_view path, std::string_view folder);

  std::map<std::string, std::shared_ptr<const Asset>, std::less<>> assets_;
};

}  // namespace platform

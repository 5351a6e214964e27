#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class World;

// The scenes a world can load, by build index.
class BuildList {
 public:
  using Builder = std::function<void(World&)>;
  struct Scene {
    std::string name;
    Builder build;
  };

  // Returns the new scene's build index.
  int Add(std::string name, Builder build) {
    scenes_.push_back({std::move(name), std::move(build)});
    return static_cast<int>(scenes_.size()) - 1;
  }
  int Count() const { return static_cast<int>(scenes_.size()); }
  bool Contains(int index) const { return index >= 0 && index < Count(); }
  const Scene& At(int index) const { return scenes_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<Scene> scenes_;
};

}  // namespace platform

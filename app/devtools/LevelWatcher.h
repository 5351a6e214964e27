#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "app/devtools/LevelReloader.h"
#include "platform/core/WorldSystem.h"

namespace app {

// Live level editing: every kPollSeconds of unscaled time it looks at the modification time and
// size of each "Level N.json" in the levels folder, and reloads a file that changed (or
// appeared) since the last look (LevelReloader: the level on screen starts again from the new
// file; a malformed file leaves the level as it was, with a message). Files as they were when
// the watcher was made count as seen.
class LevelWatcher final : public platform::WorldSystem {
 public:
  static constexpr double kPollSeconds = 0.25;

  explicit LevelWatcher(std::filesystem::path levelsFolder);

  void AfterLateFrame(platform::World& world, const platform::Clock& clock) override;

 private:
  struct Stamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  using Stamps = std::map<int, Stamp>;

  Stamps Look() const;

  LevelReloader reloader_;
  Stamps seen_;
  double nextLook_ = 0.0;
};

}  // namespace app

#pragma once

#include <filesystem>
#include <optional>

namespace platform {
class World;
}  // namespace platform

namespace app {

// Reads a level's layout file ("Level N.json" in the levels folder) again while the game runs
// and puts it in the game's resources in place of the old layout; when that level is on screen,
// the game scene is loaded again with the same level, which rebuilds it from its start. A file
// that cannot be read whole (no JSON, no "levelObjects" list, a piece that cannot be placed)
// changes nothing: the reason goes to the log as an error and onto the screen (ReloadNotice).
class LevelReloader {
 public:
  explicit LevelReloader(std::filesystem::path levelsFolder) : folder_(std::move(levelsFolder)) {}

  // N of "Level N.json" (N from 1), when the name has that form.
  static std::optional<int> FileNumber(const std::filesystem::path& file);
  // N of the file of the level on screen; none before the game scene has built its level.
  static std::optional<int> FileOnScreen(const platform::World& world);

  const std::filesystem::path& Folder() const { return folder_; }
  // Whether the file was read (and put in place).
  bool Reload(platform::World& world, int fileNumber) const;
  // The same for the level on screen; false, with a warning, when there is none.
  bool ReloadOnScreen(platform::World& world) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace app

#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The folder where the game keeps what it saves: preferences, the user's remote-config file,
// analytics.
class DataFolder {
 public:
  static constexpr std::string_view kAppFolder = "korvane";

  // `explicitFolder` (the program's --data-dir) when not empty; otherwise
  // $XDG_DATA_HOME/korvane, else $HOME/.local/share/korvane. A relative XDG_DATA_HOME is
  // ignored, as the XDG rules say.
  static DataFolder Locate(const std::filesystem::path& explicitFolder = {});

  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path File(std::string_view name) const { return path_ / name; }
  // Creates the folder and its parents if missing; false, with a logged error, on failure.
  bool Create() const;

 private:
  std::filesystem::path path_;
};

}  // namespace platform

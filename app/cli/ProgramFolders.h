#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/session/SessionOptions.h"

namespace app {

// The two folders a run needs, settled before the game starts: the game's data files
// (--assets-dir, else share/korvane/assets beside the program's own folder: the layout of the
// build tree and of an install tree) and the folder that keeps the player's progress
// (--data-dir, else the user's data folder), created when missing. Without its assets the game
// would play a blank level, and without a data folder it would lose the progress at exit, so a
// run with either missing refuses to start.
struct ProgramFolders {
  struct Located;

  std::filesystem::path assets;
  std::filesystem::path data;

  // Where the assets are expected beside the program file `program`.
  static std::filesystem::path AssetsBeside(const std::filesystem::path& program);
  // The running program's own file; empty when the system cannot tell.
  static std::filesystem::path RunningProgram();
  static Located Locate(const SessionOptions& options, const std::filesystem::path& program);
};

struct ProgramFolders::Located {
  std::optional<ProgramFolders> folders;
  // Why the run cannot start, naming the folder looked at: set when `folders` is empty.
  std::string problem;
};

}  // namespace app

/*
 * Settles which assets folder and which data folder a run uses, and checks both before the game
 * starts. Locate takes the assets folder named in the options, or else works one out from the
 * program's path, and turns to the data folder only once the assets have passed. The helpers
 * answer with a problem text, empty when all is well, which Locate wraps in a message naming the
 * folder and the option that changes it.
 */
#include "app/cli/ProgramFolders.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/services/DataFolder.h"
#include "platform/services/LayeredRemoteConfig.h"

namespace app {

namespace {

// What is wrong with `folder` as the game's assets; empty when it holds them.
std::string AssetsProblem(const std::filesystem::path& folder) {
  // With an error code these calls answer false instead of throwing, so a folder that cannot be
  // looked at is refused like a missing one.
  std::error_code error;
  if (!std::filesystem::exists(folder, error)) {
    return "there is no such folder";
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return "it is not a folder";
  }
  if (!std::filesystem::is_directory(folder / "levels", error)) {
    return "it has no levels/ folder";
  }
  if (!std::filesystem::is_regular_file(folder / platform::LayeredRemoteConfig::kFileName, error)) {
    return fmt::format("it has no {}", platform::LayeredRemoteConfig::kFileName);
  }
  return {};
}

// What is wrong with `folder` as the data folder once created; empty when it can be used.
std::string DataProblem(const std::filesystem::path& folder) {
  std::error_code error;
  // The result is false when the folder already exists, so the error code is what tells a failure.
  std::filesystem::create_directories(folder, error);
  if (error) {
    return error.message();
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return "it is not a folder";
  }
  // Creating files in a folder takes the right to search it as well as to write to it. errno is
  // read at once, before another call can change it.
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    return "it cannot be written: " + std::error_code(errno, std::generic_category()).message();
  }
  return {};
}

// Falls back on the path as given when it cannot be made absolute. The clean-up works on the text
// alone: "/a/b/../c" becomes "/a/c" without links being followed.
std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal();
}

}  // namespace

std::filesystem::path ProgramFolders::AssetsBeside(const std::filesystem::path& program) {
  return (program.parent_path() / KORVANE_ASSETS_FROM_PROGRAM).lexically_normal();
}

std::filesystem::path ProgramFolders::RunningProgram() {
  std::error_code error;
  // On Linux this link names the running file, so the answer depends neither on argv[0] nor on the
  // current folder.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

ProgramFolders::Located ProgramFolders::Locate(const SessionOptions& options,
                                               const std::filesystem::path& program) {
  ProgramFolders folders;
  // A folder named by the user is judged alone: when it fails, the one beside the program is not
  // tried instead.
  if (!options.assetsFolder.empty()) {
    folders.assets = Absolute(options.assetsFolder);
    if (std::string problem = AssetsProblem(folders.assets); !problem.empty()) {
      return {.folders = std::nullopt,
              .problem = fmt::format("--assets-dir {}: not the game's assets folder: {}",
                                     folders.assets.string(), problem)};
    }
  } else if (program.empty()) {
    return {.folders = std::nullopt,
            .problem =
                "the program cannot tell where it is, so it cannot find its assets; "
                "name their folder with --assets-dir DIR"};
  } else {
    folders.assets = AssetsBeside(program);
    if (std::string problem = AssetsProblem(folders.assets); !problem.empty()) {
      return {.folders = std::nullopt,
              .problem = fmt::format(
                  "the game's assets are not beside the program {}: looked in {}, and {}; "
                  "name their folder with --assets-dir DIR",
                  program.string(), folders.assets.string(), problem)};
    }
  }

  // Comes after the assets checks because DataProblem creates the folder, and a run refused for
  // its assets should leave no new folder behind.
  folders.data = Absolute(platform::DataFolder::Locate(options.dataFolder).Path());
  if (std::string problem = DataProblem(folders.data); !problem.empty()) {
    return {.folders = std::nullopt,
            .problem = options.dataFolder.empty()
                           ? fmt::format("the data folder {} cannot be used: {}; name another "
                                         "with --data-dir DIR",
                                         folders.data.string(), problem)
                           : fmt::format("--data-dir {}: cannot keep the saved data there: {}",
                                         folders.data.string(), problem)};
  }
  return {.folders = folders, .problem = {}};
}

}  // namespace app

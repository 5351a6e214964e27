#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace app::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // what the command line gives the pipe (Start: standard output and error)

  // Runs the build tree's korvane executable with `arguments` (shell words) and no display, so
  // the window can never open and offscreen drawing must do without one.
  static ProgramRun Start(const std::string& arguments);
  // The same for another copy of the program.
  static ProgramRun Start(const std::filesystem::path& program, const std::string& arguments);
  // A shell command line as it is, with no display; it chooses its own redirections.
  static ProgramRun Shell(const std::string& commandLine);
};

// `path` as one shell word.
std::string Quoted(const std::filesystem::path& path);

// An empty folder of this test process (two builds' suites may run at once on one machine),
// removed with the process's scratch folder when the process ends.
std::filesystem::path FreshFolder(std::string_view name);

}  // namespace app::testing

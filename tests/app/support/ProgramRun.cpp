/*
 * Runs a command line through the shell and hands back its output and exit code, with both forms
 * of Start building the line that Shell runs.
 */
#include "tests/app/support/ProgramRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "platform/testing/ScratchFolder.h"

namespace app::testing {

std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  for (const char c : path.string()) {
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // opens them again: a'b becomes 'a'\''b'.
    quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

std::filesystem::path FreshFolder(std::string_view name) {
  return platform::testing::ProcessScratch().Fresh(name);
}

ProgramRun ProgramRun::Start(const std::string& arguments) {
  return Start(KORVANE_PROGRAM, arguments);
}

ProgramRun ProgramRun::Start(const std::filesystem::path& program, const std::string& arguments) {
  return Shell(Quoted(program) + " " + arguments + " 2>&1");
}

ProgramRun ProgramRun::Shell(const std::string& commandLine) {
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + commandLine;
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  // Reads to the end before pclose, as a child facing a full pipe would wait.
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit status and gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app::testing

/*
 * Runs the program through a shell pipe and collects its output and exit code.
 */
#include "ProgramRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace app::testing {

ProgramRun ProgramRun::Start(const std::string& arguments) {
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + KORVANE_PROGRAM +
                              "' " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  // Reads to the end before pclose, which waits for the command; a command blocked on a full pipe
  // would never finish.
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    run.output.append(buffer.data(), read);
  }
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace app::testing

/*
 * Runs the program through a shell with popen() and reads its pipe to the end before pclose()
 * waits, since a program facing a full pipe would block and never exit.
 */
#include "ProgramProcess.h"

#include <sys/wait.h>

#include <array>

namespace app::testing {

ProgramProcess::ProgramProcess(const std::string& arguments) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY '" KORVANE_PROGRAM "' " + arguments + " 2>&1";
  pipe_ = popen(command.c_str(), "r");
}

ProgramProcess::~ProgramProcess() {
  if (pipe_ != nullptr) {
    Finish();
  }
}

ProgramProcess::Ended ProgramProcess::Finish() {
  Ended ended;
  if (pipe_ == nullptr) {
    return ended;
  }
  std::array<char, 4096> buffer{};
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe_)) > 0) {
    ended.output.append(buffer.data(), read);
  }
  const int status = pclose(pipe_);
  // Keeps a later Finish() or the destructor from closing the pipe twice.
  pipe_ = nullptr;
  // Without a normal exit there is no exit code to give.
  ended.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ended;
}

}  // namespace app::testing

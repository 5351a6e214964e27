#pragma once

#include <cstdio>
#include <string>

namespace app::testing {

// The built korvane running in the background with `arguments` (shell words) and no display, its
// standard output and error in one pipe; several may run at once.
class ProgramProcess {
 public:
  struct Ended {
    int exitCode = -1;
    std::string output;
  };

  explicit ProgramProcess(const std::string& arguments);
  ~ProgramProcess();
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  // Reads its output to the end and waits for it to exit.
  Ended Finish();

 private:
  FILE* pipe_ = nullptr;
};

}  // namespace app::testing

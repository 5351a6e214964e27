#pragma once

#include <string>

namespace app::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string output;  // standard output and error together

  // Runs the korvane executable with `arguments` (shell words) and no display, so the window
  // can never open and offscreen drawing must do without one.
  static ProgramRun Start(const std::string& arguments);
};

}  // namespace app::testing

#pragma once

#include <iosfwd>
#include <optional>
#include <span>

#include "app/cli/ProgramOptions.h"

namespace app {

// The program's command line. Parsing either yields the options to run with, or ends the run
// with an exit code after printing help (0) or a usage error (non-zero).
class CommandLine {
 public:
  struct Result {
    std::optional<ProgramOptions> options;
    int exitCode = 0;
  };

  static Result Parse(std::span<const char* const> arguments, std::ostream& out, std::ostream& err);
};

}  // namespace app

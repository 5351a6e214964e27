// The headless run of the program, for node: the desktop program's command line and its
// --headless run, with the assets and data folders given (a program under node has no folder
// of its own to find them beside).
#include <iostream>
#include <span>

#include "app/cli/CommandLine.h"
#include "app/runs/HeadlessRun.h"

int main(int argc, char** argv) {
  const app::CommandLine::Result parsed = app::CommandLine::Parse(
      std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout, std::cerr);
  if (!parsed.options.has_value()) {
    return parsed.exitCode;
  }
  const app::ProgramOptions& options = *parsed.options;
  if (options.mode != app::ProgramOptions::Mode::Headless || options.assetsFolder.empty() ||
      options.dataFolder.empty() || !options.replayFile.empty() ||
      !options.balance.folder.empty()) {
    std::cerr << "korvane_headless: plays --headless only, with --assets-dir and --data-dir\n";
    return 1;
  }
  const int exitCode = app::HeadlessRun(options).Run(std::cout);
  if (!std::cout.flush()) {
    std::cerr << "korvane_headless: the standard output cannot be written\n";
    return 1;
  }
  return exitCode;
}

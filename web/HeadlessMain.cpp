// The headless run of the program, for node: the desktop program's command line and its
// --headless run, with the assets and data folders given (a program under node has no folder
// of its own to find them beside).
#include <exception>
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
  if (options.run.mode != app::RunOptions::Mode::Headless || options.session.assetsFolder.empty() ||
      options.session.dataFolder.empty() || !options.session.replayFile.empty() ||
      !options.balance.folder.empty()) {
    std::cerr << "korvane_headless: plays --headless only, with --assets-dir and --data-dir\n";
    return 1;
  }
  int exitCode = 1;
  try {
    exitCode = app::HeadlessRun(options.run, options.session).Run(std::cout);
  } catch (const std::exception& error) {
    std::cerr << "korvane_headless: " << error.what() << "\n";
    return 1;
  }
  if (!std::cout.flush()) {
    std::cerr << "korvane_headless: the standard output cannot be written\n";
    return 1;
  }
  return exitCode;
}

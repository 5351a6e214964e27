/*
 * Parses the command line, finds the assets and data folders, and hands the options to the run for
 * the chosen mode, whose result becomes the exit code unless the standard output fails.
 */
#include <iostream>
#include <span>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ProgramFolders.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"

namespace {

int RunGame(app::ProgramOptions options) {
  const app::ProgramFolders::Located located =
      app::ProgramFolders::Locate(options, app::ProgramFolders::RunningProgram());
  if (!located.folders.has_value()) {
    std::cerr << "korvane: " << located.problem << "\n";
    return 1;
  }
  // The run objects get their folders through options, so both are set before the switch builds
  // one.
  options.assetsFolder = located.folders->assets;
  options.dataFolder = located.folders->data;
  switch (options.mode) {
    case app::ProgramOptions::Mode::Headless:
      return app::HeadlessRun(options).Run(std::cout);
    case app::ProgramOptions::Mode::Screenshot:
      return app::ScreenshotRun(options).Run(std::cout);
    case app::ProgramOptions::Mode::Window:
      return app::WindowRun(options).Run(std::cerr);
  }
  // Reached only by a mode value outside the cases above.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLine::Result parsed = app::CommandLine::Parse(
      std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout, std::cerr);
  // Without options there is nothing to run, and the exit code the parser chose stands.
  const int exitCode = parsed.options.has_value() ? RunGame(*parsed.options) : parsed.exitCode;
  // A summary or help text that never arrived is a failed run, whatever the run said.
  if (!std::cout.flush()) {
    std::cerr << "korvane: the standard output cannot be written\n";
    return 1;
  }
  return exitCode;
}

#include <iostream>
#include <span>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"

int main(int argc, char** argv) {
  const app::CommandLine::Result parsed = app::CommandLine::Parse(
      std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout, std::cerr);
  if (!parsed.options.has_value()) {
    return parsed.exitCode;
  }
  const app::ProgramOptions& options = *parsed.options;
  switch (options.mode) {
    case app::ProgramOptions::Mode::Headless:
      return app::HeadlessRun(options).Run(std::cout);
    case app::ProgramOptions::Mode::Screenshot:
      return app::ScreenshotRun(options).Run(std::cout);
    case app::ProgramOptions::Mode::Window:
      return app::WindowRun(options).Run();
  }
  return 1;
}

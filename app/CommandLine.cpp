/*
 * Turns the arguments into ProgramOptions with CLI11. Options write straight into a local struct
 * while the validators refuse bad text, and the mode is settled after the parse. Help and errors
 * leave the parse as exceptions, so the result then has no options, only an exit code.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <string>

namespace app {

namespace {

// KEY=VALUE with a key that is not empty; the value may be.
std::string CheckOverride(const std::string& text) {
  // The first equals sign splits the text, so A=b=c has the key A. An empty return is how a CLI11
  // validator accepts its input.
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos || equals == 0) {
    return "expected KEY=VALUE, got '" + text + "'";
  }
  return {};
}

// Digits only: a minus sign would wrap around in the unsigned seed.
std::string CheckSeed(const std::string& text) {
  // all_of is true for empty text, hence the separate test.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                   [](char c) { return c >= '0' && c <= '9'; });
  return digits ? std::string{} : "expected a whole number from 0, got '" + text + "'";
}

}  // namespace

CommandLine::Result CommandLine::Parse(std::span<const char* const> arguments, std::ostream& out,
                                       std::ostream& err) {
  ProgramOptions options;
  CLI::App cli{"Korvane Runner: steer the runner with a drag, shoot through the level.", "korvane"};
  cli.get_formatter()->column_width(30);

  bool headless = false;
  auto* headlessFlag = cli.add_flag(
      "--headless", headless, "Run without a window at fixed 60 Hz steps, print a summary, exit");
  auto* screenshot = cli.add_option("--screenshot", options.screenshotFile,
                                    "Render offscreen (no display needed) and write a PNG")
                         ->type_name("FILE");
  // CLI11 applies the exclusion both ways, so the mode choice below never sees both.
  screenshot->excludes(headlessFlag);
  cli.add_option("--frames", options.frames,
                 "Frames to run with --headless (default 600) or --screenshot (default 90)")
      ->type_name("N")
      ->check(CLI::Range(1, 100'000'000).description(""));
  cli.add_option("--data-dir", options.dataFolder,
                 "Folder for saved progress and settings (default: the user's data folder)")
      ->type_name("DIR");
  cli.add_option("--remote", options.remoteOverrides,
                 "Override a remote-config value; repeatable, e.g. --remote Debugger=true")
      ->type_name("KEY=VALUE")
      ->check(CLI::Validator(CheckOverride, ""));
  cli.add_option("--seed", options.seed, "Seed of the game's random numbers, for repeatable runs")
      ->type_name("N")
      ->check(CLI::Validator(CheckSeed, ""));
  cli.add_flag("--debug", options.debug, "Open the debug console from the start");

  try {
    // CLI11 takes the first argument as the program's name and does not parse it as an option.
    cli.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::ParseError& error) {
    // exit prints help to out and gives 0; a real error goes to err with a nonzero code.
    return {.options = std::nullopt, .exitCode = cli.exit(error, out, err)};
  }
  if (headless) {
    options.mode = ProgramOptions::Mode::Headless;
  } else if (!options.screenshotFile.empty()) {
    options.mode = ProgramOptions::Mode::Screenshot;
  }
  return {.options = options, .exitCode = 0};
}

}  // namespace app

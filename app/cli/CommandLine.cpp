/*
 * Declares the program's options with CLI11, parses the arguments and turns them into
 * ProgramOptions. Folder and file names, overrides and some flags are bound straight to their
 * fields, while numbers, timed commands, clicks and shots are first held as text, checked by
 * validators during the parse and read a second time afterwards into their typed fields. The same
 * readers serve both passes: an empty problem in the first is what allows the second to
 * dereference its result unchecked. The run mode is chosen last, once the flags that decide it are
 * known.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/balance/LevelRange.h"
#include "app/common/DecimalNumber.h"
#include "app/common/ProgramVersion.h"
#include "app/reliability/ReliabilityOptions.h"
#include "app/runs/ScreenshotPlan.h"

namespace app {

namespace {

// Fits an int, so a frame number checked against it can be cast to int without overflowing.
constexpr std::uint64_t kMostFrames = 100'000'000;

// KEY=VALUE with a key that is not empty; the value may be.
std::string CheckOverride(const std::string& text) {
  const std::size_t equals = text.find('=');
  // The first equals sign divides key from value, so "A=B=C" and "A=" both pass, while "=B" has
  // its sign at position 0 and is refused.
  if (equals == std::string::npos || equals == 0) {
    return "expected KEY=VALUE, got '" + text + "'";
  }
  return {};
}

// An empty folder name would silently mean the default folder.
std::string CheckFolder(const std::string& text) {
  return text.empty() ? "expected a folder, got an empty text" : std::string{};
}

// RunGame takes an empty record or replay name to mean that the option was not given, so an empty
// text has to be stopped here.
std::string CheckFile(const std::string& text) {
  return text.empty() ? "expected a file name, got an empty text" : std::string{};
}

// "FRAME:COMMAND", the frame counted from 1; empty when it reads, else why not.
std::optional<SessionOptions::TimedCommand> ReadTimedCommand(const std::string& text,
                                                             std::string& problem) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) {
    problem = "expected FRAME:COMMAND, got '" + text + "'";
    return std::nullopt;
  }
  const DecimalNumber frame = DecimalNumber::Read(text.substr(0, colon), 1, kMostFrames);
  const ProgramCommand::Parsed command = ProgramCommand::Parse(text.substr(colon + 1));
  // Both parts are read before either is judged, and the frame's problem is the one told when both
  // are wrong. The dereferences below rely on an empty problem meaning that both values are
  // present.
  problem = !frame.value.has_value() ? frame.problem : command.problem;
  if (!problem.empty()) {
    return std::nullopt;
  }
  return SessionOptions::TimedCommand{.frame = static_cast<int>(*frame.value),
                                      .command = *command.command};
}

// "FRAME:X,Y", the frame counted from 1, the point in window points; empty when it reads, else
// why not.
std::optional<RunOptions::TimedClick> ReadTimedClick(const std::string& text,
                                                     std::string& problem) {
  const std::size_t colon = text.find(':');
  // The comma is looked for from the colon on, so "1,2:3" counts as having none and is refused.
  // Without a colon the search starts at 0 merely to have a valid start, as the next test refuses
  // the text anyway.
  const std::size_t comma = text.find(',', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || comma == std::string::npos) {
    problem = "expected FRAME:X,Y, got '" + text + "'";
    return std::nullopt;
  }
  const DecimalNumber frame = DecimalNumber::Read(text.substr(0, colon), 1, kMostFrames);
  // In "120:300,45" the colon is at 3 and the comma at 7, so x is the 7 - 3 - 1 = 3 characters
  // "300" and y is "45".
  const DecimalNumber x = DecimalNumber::Read(text.substr(colon + 1, comma - colon - 1), 0, 65535);
  const DecimalNumber y = DecimalNumber::Read(text.substr(comma + 1), 0, 65535);
  // Names the first part that fails in the order frame, x, y. It is empty only when all three have
  // values.
  problem = !frame.value ? frame.problem : !x.value ? x.problem : y.problem;
  if (!problem.empty()) {
    return std::nullopt;
  }
  return RunOptions::TimedClick{.frame = static_cast<int>(*frame.value),
                                .x = static_cast<int>(*x.value),
                                .y = static_cast<int>(*y.value)};
}

// The bounds are captured by value because the validator is called during the parse, long after
// this function has returned. CLI11 takes an empty answer as a pass and any other text as the
// error to show.
CLI::Validator Decimal(std::uint64_t lowest, std::uint64_t highest) {
  return CLI::Validator(
      [lowest, highest](const std::string& text) {
        return DecimalNumber::Read(text, lowest, highest).problem;
      },
      "");
}

}  // namespace

// The variables bound to options must live until cli.parse has written to them, which is why they
// share this function with the parser. The excludes and needs calls take options that are already
// declared, and get_option throws for a name it does not know yet, so the order of the
// declarations matters.
CommandLine::Result CommandLine::Parse(std::span<const char* const> arguments, std::ostream& out,
                                       std::ostream& err) {
  ProgramOptions options;
  CLI::App cli{"Korvane Runner: steer the runner with a drag, shoot through the level.", "korvane"};
  cli.get_formatter()->column_width(30);

  bool headless = false;
  // Numbers are taken as text so that DecimalNumber decides what counts as one; CLI11's own
  // conversion accepts more forms, such as a 0x prefix. The validators refuse an empty text, so
  // after the parse an empty string means that the option was not given.
  std::string frames;
  std::string seed;
  std::string steer;
  auto* headlessFlag = cli.add_flag(
      "--headless", headless,
      "Run without a window at fixed 60 Hz steps with a bot playing; print each level's events "
      "and a summary, exit");
  auto* screenshot = cli.add_option("--screenshot", options.run.screenshotFile,
                                    "Render offscreen (no display needed) and write a PNG")
                         ->type_name("FILE");
  // CLI11 makes an exclusion hold in both directions, so each pair is stated once.
  screenshot->excludes(headlessFlag);
  std::vector<std::string> shots;
  auto* shotsAt =
      cli.add_option("--screenshot-at", shots,
                     "Write a PNG of a moment of the run; repeatable. MOMENT is a frame number or "
                     "shop, run, gates, tunnel, finish, wheel, settings, swipe, hint, pop or stop "
                     "(the first frame the game shows it), with @LEVEL and +FRAMES if wanted, e.g. "
                     "tunnel@8+30. The run ends once every picture is written (offscreen unless "
                     "--window)")
          ->type_name("MOMENT:FILE")
          ->check(CLI::Validator(
              [](const std::string& text) { return ScreenshotPlan::ReadShot(text).problem; }, ""));
  shotsAt->excludes(headlessFlag);
  bool window = false;
  auto* windowFlag = cli.add_flag(
      "--window", window,
      "Play in the window even with --screenshot-at; with --frames N it closes after N frames");
  windowFlag->excludes(headlessFlag);
  // Only --screenshot is barred from the window; --screenshot-at may be combined with it, and the
  // choice of mode at the end depends on that.
  windowFlag->excludes(screenshot);
  std::vector<std::string> clicks;
  cli.add_option("--click-at", clicks,
                 "With --window: a click of the mouse at X,Y (window points from the top left) "
                 "before frame FRAME, through the window's own events; repeatable")
      ->type_name("FRAME:X,Y")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // The click that was read is dropped here, since a validator can only answer with a
            // problem. It is read again after the parse.
            std::string problem;
            ReadTimedClick(text, problem);
            return problem;
          },
          ""))
      ->needs(windowFlag);
  cli.add_option("--frames", frames,
                 "Frames to run with --headless (default 600) or --screenshot (default 90) or in "
                 "the window; with --replay, all the recording's by default")
      ->type_name("N")
      ->check(Decimal(1, kMostFrames));
  cli.add_option("--data-dir", options.session.dataFolder,
                 "Folder for saved progress and settings (default: $XDG_DATA_HOME/korvane or "
                 "~/.local/share/korvane)")
      ->type_name("DIR")
      ->check(CLI::Validator(CheckFolder, ""));
  cli.add_option("--assets-dir", options.session.assetsFolder,
                 "Folder of the game's data files (default: share/korvane/assets beside the "
                 "program's folder)")
      ->type_name("DIR")
      ->check(CLI::Validator(CheckFolder, ""));
  cli.add_option("--remote", options.session.remoteOverrides,
                 "Override a remote-config value; repeatable, e.g. --remote Debugger=true")
      ->type_name("KEY=VALUE")
      ->check(CLI::Validator(CheckOverride, ""));
  cli.add_option("--seed", seed, "Seed of the game's random numbers, for repeatable runs")
      ->type_name("N")
      ->check(Decimal(0, std::numeric_limits<std::uint64_t>::max()));
  cli.add_option("--steer", steer,
                 "How the bot of --headless and --screenshot steers: none (default) or sine, "
                 "a sweep from side to side")
      ->type_name("PATTERN")
      ->check(CLI::IsMember({"none", "sine"}));
  cli.add_flag("--debug", options.session.debug, "Open the debug console from the start");
  auto* bot = cli.add_flag("--bot", options.session.bots.bot,
                           "Play with the bot that plays as a player: it reads the pieces ahead, "
                           "steers by drags, shops and claims the wheel (window or headless)");
  // Both options say how the bot steers, so giving the two together is a usage error.
  bot->excludes(cli.get_option("--steer"));
  ReliabilityOptions::AddTo(cli, *headlessFlag, options.session.reliability);
  auto* record = cli.add_option("--record", options.session.recordFile,
                                "Write the run to FILE as a replay when it ends (any mode)")
                     ->type_name("FILE")
                     ->check(CLI::Validator(CheckFile, ""));
  auto* replay = cli.add_option("--replay", options.session.replayFile,
                                "Play the run recorded in FILE again (headless, screenshot or "
                                "window); its seed, steering and remote values are the recording's")
                     ->type_name("FILE")
                     ->check(CLI::Validator(CheckFile, ""));
  replay->excludes(record);
  replay->excludes(bot);
  std::vector<std::string> commands;
  cli.add_option("--command-at", commands,
                 "Carry out a program command before frame FRAME, as the window's keys and the "
                 "console do (" +
                     std::string(ProgramCommand::kList) + "); repeatable, e.g. 60:settings")
      ->type_name("FRAME:COMMAND")
      ->check(CLI::Validator(
          [](const std::string& text) {
            std::string problem;
            ReadTimedCommand(text, problem);
            return problem;
          },
          ""));
  // PrepareReplay overwrites the seed, steering and remote values with the recording's, so
  // accepting them beside --replay would silently drop what was typed. The loop has to come after
  // --command-at is declared, because it looks each option up by name.
  for (const char* recorded : {"--seed", "--steer", "--remote", "--command-at"}) {
    replay->excludes(cli.get_option(recorded));
  }
  std::string levels;
  std::string runs;
  std::string jobs;
  auto* balance =
      cli.add_option("--balance", options.balance.folder,
                     "Play every level with the bot, headless, from a fresh and a carried save; "
                     "write DIR/balance.csv, .svg and .html, print the main table, exit")
          ->type_name("DIR")
          ->check(CLI::Validator(CheckFolder, ""));
  // RunGame returns from the report before it looks at the run mode, so a mode flag beside
  // --balance would have no effect; the exclusion turns that into a usage error.
  for (auto* other : {headlessFlag, screenshot, shotsAt, windowFlag, record, replay}) {
    balance->excludes(other);
  }
  cli.add_option("--levels", levels, "The levels --balance plays, e.g. 3 or 2-5 (default: all)")
      ->type_name("A-B")
      ->check(CLI::Validator(
          [](const std::string& text) { return LevelRange::FromText(text).problem; }, ""))
      ->needs(balance);
  cli.add_option("--runs", runs, "Runs of each level and save with --balance (default 3)")
      ->type_name("K")
      ->check(Decimal(1, BalanceSettings::kMostRuns))
      ->needs(balance);
  cli.add_option("--jobs", jobs, "Processes --balance plays on at once (default: one per core)")
      ->type_name("N")
      ->check(Decimal(1, BalanceSettings::kMostJobs))
      ->needs(balance);
  cli.set_version_flag("--version", "korvane " + std::string(kProgramVersion));

  try {
    // CLI11 skips the first argument as the program's name, so the span must be the whole of argv.
    cli.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::ParseError& error) {
    // Requests for help and the version arrive here as well as usage errors, since CLI11 raises
    // them all as ParseError. Its exit function prints the fitting text to `out` or `err` and
    // returns the code, 0 for help and version.
    return {.options = std::nullopt, .exitCode = cli.exit(error, out, err)};
  }
  // The checks above have read every number already; these reads cannot fail.
  if (!frames.empty()) {
    options.run.frames = static_cast<int>(*DecimalNumber::Read(frames, 1, kMostFrames).value);
  }
  // Any 64-bit value is a valid seed, 0 included, so only the empty text can tell that none was
  // given.
  if (!seed.empty()) {
    options.session.seed =
        DecimalNumber::Read(seed, 0, std::numeric_limits<std::uint64_t>::max()).value;
  }
  if (!levels.empty()) {
    options.balance.levels = LevelRange::FromText(levels).range;
  }
  if (!runs.empty()) {
    options.balance.runs =
        static_cast<int>(*DecimalNumber::Read(runs, 1, BalanceSettings::kMostRuns).value);
  }
  if (!jobs.empty()) {
    options.balance.jobs =
        static_cast<int>(*DecimalNumber::Read(jobs, 1, BalanceSettings::kMostJobs).value);
  }
  // Leaving the option out and giving "none" come to the same: both keep the default.
  if (steer == "sine") {
    options.session.bots.steer = BotOptions::Steer::Sine;
  }
  // The commands keep the order in which they were given; they are not sorted by frame.
  for (const std::string& command : commands) {
    std::string problem;
    options.session.commands.push_back(*ReadTimedCommand(command, problem));
  }
  for (const std::string& click : clicks) {
    std::string problem;
    options.run.clicks.push_back(*ReadTimedClick(click, problem));
  }
  for (const std::string& shot : shots) {
    options.run.shots.push_back(*ScreenshotPlan::ReadShot(shot).shot);
  }
  // The exclusions above keep --headless from meeting a window or picture option.
  // "--screenshot-at" alone gives Screenshot mode, while adding --window skips that branch and
  // keeps the mode that RunOptions starts with, as does a line with none of these.
  if (headless) {
    options.run.mode = RunOptions::Mode::Headless;
  } else if (!window && (!options.run.screenshotFile.empty() || !options.run.shots.empty())) {
    options.run.mode = RunOptions::Mode::Screenshot;
  }
  // Has to follow the choice of mode above, since it stores that mode's name.
  options.session.recordedIn = std::string(RunOptions::Name(options.run.mode));
  return {.options = options, .exitCode = 0};
}

}  // namespace app

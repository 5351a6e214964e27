/*
 * Feeds lists of words to the command-line parser and checks either the options it fills in or the
 * text of its refusal. Everything happens in process: a helper adds the program's name, captures
 * the error stream and hands back both. Accepted input is compared field by field in the run and
 * session options. Refused input must leave the options empty, and its message is matched by a
 * fragment, so wording around that fragment may change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

namespace app {
namespace {

using ::testing::HasSubstr;

struct Parsed {
  CommandLine::Result result;
  std::string errors;
};

// The parser expects the program's name as the first word, as in argv, so it is put in front here.
// What goes to the normal output is dropped; only errors are kept for the tests.
Parsed Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "korvane");
  std::ostringstream out;
  std::ostringstream err;
  CommandLine::Result result = CommandLine::Parse(words, out, err);
  return {.result = std::move(result), .errors = err.str()};
}

TEST(CommandLineTest, ModesAndTheirFrameCounts) {
  struct Case {
    const char* name;
    std::vector<const char*> words;
    RunOptions::Mode mode;
    int frames;
  };
  // An explicit --frames wins in every mode. Without it the count depends on what was asked: a
  // screenshot of the last frame brings kScreenshotFrames, even with moments beside it, while
  // moments alone bring kShotFrames. A plain window run reports the headless default.
  const Case cases[] = {
      {"Window", {}, RunOptions::Mode::Window, RunOptions::kHeadlessFrames},
      {"Headless", {"--headless"}, RunOptions::Mode::Headless, RunOptions::kHeadlessFrames},
      {"HeadlessFrames", {"--headless", "--frames", "30"}, RunOptions::Mode::Headless, 30},
      {"Screenshot",
       {"--screenshot", "a.png"},
       RunOptions::Mode::Screenshot,
       RunOptions::kScreenshotFrames},
      {"ScreenshotFrames",
       {"--screenshot", "a.png", "--frames", "5"},
       RunOptions::Mode::Screenshot,
       5},
      {"MomentsOffscreen",
       {"--screenshot-at", "tunnel:a.png"},
       RunOptions::Mode::Screenshot,
       RunOptions::kShotFrames},
      {"MomentsAndTheLastFrame",
       {"--screenshot", "a.png", "--screenshot-at", "30:b.png"},
       RunOptions::Mode::Screenshot,
       RunOptions::kScreenshotFrames},
      {"MomentsOfTheWindow",
       {"--window", "--screenshot-at", "run+30:a.png", "--frames", "400"},
       RunOptions::Mode::Window,
       400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Parsed parsed = Parse(c.words);
    // Stops the test here on a refusal, since the lines below dereference the options.
    ASSERT_TRUE(parsed.result.options.has_value()) << parsed.errors;
    EXPECT_EQ(parsed.result.options->run.mode, c.mode);
    EXPECT_EQ(parsed.result.options->run.FramesToRun(), c.frames);
    // A recording names the run it was made in.
    EXPECT_EQ(parsed.result.options->session.recordedIn, RunOptions::Name(c.mode));
  }
}

TEST(CommandLineTest, KeepsOverridesSeedAndFolders) {
  // The seed is 2^64 - 1, the highest a 64-bit number holds, so reading it through a signed type
  // or a double would lose it. "Empty=" has nothing after the equals sign and is still kept as an
  // override.
  const Parsed parsed =
      Parse({"--headless", "--remote", "Debugger=true", "--remote", "Empty=", "--seed",
             "18446744073709551615", "--data-dir", "/tmp/k", "--assets-dir", "/opt/a", "--debug"});
  ASSERT_TRUE(parsed.result.options.has_value()) << parsed.errors;
  const ProgramOptions& options = *parsed.result.options;
  EXPECT_EQ(options.session.remoteOverrides, (std::vector<std::string>{"Debugger=true", "Empty="}));
  EXPECT_EQ(options.session.seed, 18446744073709551615ull);
  EXPECT_EQ(options.session.dataFolder, "/tmp/k");
  EXPECT_EQ(options.session.assetsFolder, "/opt/a");
  EXPECT_TRUE(options.session.debug);
}

// Numbers are whole decimal numbers: a leading zero is no octal prefix, and nothing is
// clamped into range.
TEST(CommandLineTest, ReadsNumbersInDecimalAndRefusesTheRestByName) {
  struct Case {
    const char* name;
    const char* option;
    const char* text;
    std::optional<std::uint64_t> value;  // empty: refused
    // Null in the accepted rows; only the refused branch reads it.
    const char* refusal;
  };
  // The rows sit on both sides of each limit: 18446744073709551615 is taken and one more is
  // refused, and for frames both 0 and 100000001 fall outside 1 to 100000000. "010" must give 10,
  // where octal reading would give 8. A number too long for 64 bits is reported as out of range,
  // not as something other than a number.
  const Case cases[] = {
      {"SeedLeadingZero", "--seed", "010", 10, nullptr},
      {"SeedNine", "--seed", "09", 9, nullptr},
      {"SeedZero", "--seed", "0", 0, nullptr},
      {"SeedHighest", "--seed", "18446744073709551615", 18446744073709551615ull, nullptr},
      {"SeedOnePastHighest", "--seed", "18446744073709551616", std::nullopt,
       "--seed: 18446744073709551616 is out of range (0 to 18446744073709551615)"},
      {"SeedFarPastHighest", "--seed", "99999999999999999999999", std::nullopt,
       "is out of range (0 to 18446744073709551615)"},
      {"SeedNegative", "--seed", "-3", std::nullopt, "'-3' is not a number"},
      {"SeedHex", "--seed", "0x10", std::nullopt, "'0x10' is not a number"},
      {"SeedPlus", "--seed", "+5", std::nullopt, "'+5' is not a number"},
      {"SeedEmpty", "--seed", "", std::nullopt, "'' is not a number"},
      {"FramesLeadingZero", "--frames", "010", 10, nullptr},
      {"FramesWord", "--frames", "ten", std::nullopt, "--frames: 'ten' is not a number"},
      {"FramesFraction", "--frames", "2.5", std::nullopt, "'2.5' is not a number"},
      {"FramesZero", "--frames", "0", std::nullopt, "0 is out of range (1 to 100000000)"},
      {"FramesTooMany", "--frames", "100000001", std::nullopt,
       "100000001 is out of range (1 to 100000000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Parsed parsed = Parse({"--headless", c.option, c.text});
    if (!c.value.has_value()) {
      EXPECT_FALSE(parsed.result.options.has_value());
      EXPECT_NE(parsed.result.exitCode, 0);
      EXPECT_THAT(parsed.errors, HasSubstr(c.refusal));
      continue;
    }
    ASSERT_TRUE(parsed.result.options.has_value()) << parsed.errors;
    const ProgramOptions& options = *parsed.result.options;
    // The option is made a std::string because comparing two char pointers would compare
    // addresses. The frame count is widened so that both branches have the type of the expected
    // value.
    EXPECT_EQ(std::string(c.option) == "--seed"
                  ? options.session.seed.value_or(~0ull)
                  : static_cast<std::uint64_t>(options.run.FramesToRun()),
              *c.value);
  }
}

TEST(CommandLineTest, ReadsCommandsAndClicksAtFramesAndRefusesTheRestByName) {
  // "level 3" is one word with a space in it, as a shell passes a quoted argument.
  const Parsed parsed = Parse({"--command-at", "60:settings", "--command-at", "5:level 3"});
  ASSERT_TRUE(parsed.result.options.has_value()) << parsed.errors;
  const std::vector<SessionOptions::TimedCommand>& commands =
      parsed.result.options->session.commands;
  // Guards the indexing below. The commands keep the order in which they were typed, so frame 60
  // comes before frame 5 and nothing here may rely on them being sorted.
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].frame, 60);
  EXPECT_EQ(commands[0].command, ProgramCommand::Settings());
  EXPECT_EQ(commands[1].frame, 5);
  EXPECT_EQ(commands[1].command, ProgramCommand::Level(3));
  // The text reads as frame, then x, then y: "30:270,480" is a click at frame 30 on the point 270,
  // 480.
  const Parsed click = Parse({"--window", "--click-at", "30:270,480"});
  ASSERT_TRUE(click.result.options.has_value()) << click.errors;
  ASSERT_EQ(click.result.options->run.clicks.size(), 1u);
  EXPECT_EQ(click.result.options->run.clicks[0].frame, 30);
  EXPECT_EQ(click.result.options->run.clicks[0].x, 270);
  EXPECT_EQ(click.result.options->run.clicks[0].y, 480);

  struct Case {
    const char* name;
    std::vector<const char*> words;
    const char* says;
  };
  // Each row breaks one rule: a value that cannot be read, a number outside its range, two options
  // that exclude each other, or an option that lacks the one it needs. "settings" alone has no
  // colon, so the message shows the expected form instead of complaining about the command.
  const Case cases[] = {
      {"FrameZero", {"--command-at", "0:settings"}, "out of range"},
      {"NoCommand", {"--command-at", "5:jump"}, "'jump' is no command"},
      {"NoFrame", {"--command-at", "settings"}, "expected FRAME:COMMAND"},
      {"WithAReplay", {"--command-at", "5:settings", "--replay", "r.json"}, "excludes"},
      {"WindowAndHeadless", {"--window", "--headless"}, "excludes"},
      {"MomentsHeadless", {"--headless", "--screenshot-at", "wheel:a.png"}, "excludes"},
      {"AClickWithoutAPoint", {"--window", "--click-at", "5:10"}, "expected FRAME:X,Y"},
      {"AClickOffTheWindow", {"--window", "--click-at", "5:10,70000"}, "out of range"},
      {"AClickWithoutTheWindow", {"--click-at", "5:10,10"}, "requires --window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Parsed refused = Parse(c.words);
    EXPECT_FALSE(refused.result.options.has_value());
    EXPECT_THAT(refused.errors, HasSubstr(c.says));
  }
}

TEST(CommandLineTest, RefusesAnEmptyFolderName) {
  // An empty path in the session options stands for a folder that was not given, so an empty word
  // let through would quietly select the default.
  for (const char* option : {"--data-dir", "--assets-dir"}) {
    SCOPED_TRACE(option);
    const Parsed parsed = Parse({"--headless", option, ""});
    EXPECT_FALSE(parsed.result.options.has_value());
    EXPECT_NE(parsed.result.exitCode, 0);
    EXPECT_THAT(parsed.errors, HasSubstr("expected a folder, got an empty text"));
  }
}

TEST(CommandLineTest, HelpEndsTheRunWithZero) {
  // Help also leaves the options empty, so a caller has to take the exit code from the result and
  // not treat missing options as a failure.
  const Parsed parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.result.options.has_value());
  EXPECT_EQ(parsed.result.exitCode, 0);
}

}  // namespace
}  // namespace app

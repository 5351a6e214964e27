/*
 * Checks how command-line words become program options: the mode with its frame count, the values
 * that are kept as given, and the help exit. The tests go through one helper that supplies the
 * program name and look only at the returned result, not at the printed text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

// Takes the words by value because it puts the program name in front, where the parser is handed
// it as the first word.
CommandLine::Result Parse(std::vector<const char*> words) {
  words.insert(words.begin(), "korvane");
  std::ostringstream out;
  std::ostringstream err;
  return CommandLine::Parse(words, out, err);
}

TEST(CommandLineTest, ModesAndTheirFrameCounts) {
  struct Case {
    std::vector<const char*> words;
    ProgramOptions::Mode mode;
    int frames;
  };
  const Case cases[] = {
      {{}, ProgramOptions::Mode::Window, ProgramOptions::kHeadlessFrames},
      {{"--headless"}, ProgramOptions::Mode::Headless, ProgramOptions::kHeadlessFrames},
      {{"--headless", "--frames", "30"}, ProgramOptions::Mode::Headless, 30},
      {{"--screenshot", "a.png"},
       ProgramOptions::Mode::Screenshot,
       ProgramOptions::kScreenshotFrames},
      {{"--screenshot", "a.png", "--frames", "5"}, ProgramOptions::Mode::Screenshot, 5},
  };
  for (const Case& c : cases) {
    const CommandLine::Result result = Parse(c.words);
    // Has to be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(result.options.has_value());
    EXPECT_EQ(result.options->mode, c.mode);
    EXPECT_EQ(result.options->FramesToRun(), c.frames);
  }
}

TEST(CommandLineTest, KeepsOverridesSeedAndFolders) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, so parsing through a signed or
  // floating type would not return it exactly.
  const CommandLine::Result result =
      Parse({"--headless", "--remote", "Debugger=true", "--remote", "Empty=", "--seed",
             "18446744073709551615", "--data-dir", "/tmp/k", "--debug"});
  ASSERT_TRUE(result.options.has_value());
  EXPECT_EQ(result.options->remoteOverrides, (std::vector<std::string>{"Debugger=true", "Empty="}));
  EXPECT_EQ(result.options->seed, 18446744073709551615ull);
  EXPECT_EQ(result.options->dataFolder, "/tmp/k");
  EXPECT_TRUE(result.options->debug);
}

TEST(CommandLineTest, HelpEndsTheRunWithZero) {
  const CommandLine::Result result = Parse({"--help"});
  EXPECT_FALSE(result.options.has_value());
  EXPECT_EQ(result.exitCode, 0);
}

}  // namespace
}  // namespace app

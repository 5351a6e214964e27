/*
 * Runs the game's command-line parser on short lists of words and checks the reliability options
 * it reads or the reason it gives for refusing them. A table of cases at the end feeds one
 * parameterized test body, which parses the words into string streams and then takes one of two
 * paths. A case with expected options has them compared field by field, while a case without them
 * must fail with a telling message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"

namespace app {
namespace {

using ::testing::HasSubstr;

struct OptionCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<const char*> words;
  // Empty: the line is refused with this in the message instead.
  std::optional<ReliabilityOptions> accepted;
  const char* refusal = "";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const OptionCase& option, std::ostream* out) {
  *out << option.name;
}

class ReliabilityOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(ReliabilityOptionsTest, ReadOrRefused) {
  const OptionCase& option = GetParam();
  std::vector<const char*> words = option.words;
  // The program's name goes first, as in argv, into a copy because the parameter is const.
  words.insert(words.begin(), "korvane");
  std::ostringstream out;
  std::ostringstream err;
  const CommandLine::Result result = CommandLine::Parse(words, out, err);
  // A refusal needs all three signs: no options, a nonzero exit code and the expected fragment on
  // the error stream.
  if (!option.accepted.has_value()) {
    EXPECT_FALSE(result.options.has_value());
    EXPECT_NE(result.exitCode, 0);
    EXPECT_THAT(err.str(), HasSubstr(option.refusal));
    return;
  }
  // ASSERT rather than EXPECT, since the next line dereferences the optional; the parser's own
  // message explains a failure.
  ASSERT_TRUE(result.options.has_value()) << err.str();
  const ReliabilityOptions& read = result.options->session.reliability;
  EXPECT_EQ(read.levels, option.accepted->levels);
  EXPECT_EQ(read.marks, option.accepted->marks);
  EXPECT_EQ(read.holdAfterSave, option.accepted->holdAfterSave);
  EXPECT_EQ(read.soakReport, option.accepted->soakReport);
  EXPECT_EQ(read.failSavesAfter, option.accepted->failSavesAfter);
  EXPECT_EQ(read.failingCommits, option.accepted->failingCommits);
}

// The numbers probe the edges of parsing: "010" must give 10, not the octal 8, and both 0 and
// 1000001 are out of range, whereas "-3" is refused as not a number. Where an option lacks another
// it depends on, the expected fragment is the name of that other option.
INSTANTIATE_TEST_SUITE_P(
    Options, ReliabilityOptionsTest,
    ::testing::Values(
        OptionCase{"NoneAsked", {"--headless"}, ReliabilityOptions{}},
        OptionCase{"EveryOne",
                   {"--headless", "--play-levels", "010", "--marks", "--hold-after-save", "7",
                    "--soak-report"},
                   ReliabilityOptions{.levels = 10,
                                      .marks = true,
                                      .holdAfterSave = 7,
                                      .soakReport = true,
                                      .failSavesAfter = {},
                                      .failingCommits = {}}},
        OptionCase{"NoLevels", {"--headless", "--play-levels", "0"}, std::nullopt, "out of range"},
        OptionCase{"LevelsNotANumber",
                   {"--headless", "--play-levels", "-3"},
                   std::nullopt,
                   "not a number"},
        OptionCase{"TooManyLevels",
                   {"--headless", "--play-levels", "1000001"},
                   std::nullopt,
                   "out of range"},
        OptionCase{"LevelsWithoutHeadless", {"--play-levels", "3"}, std::nullopt, "--headless"},
        OptionCase{"MarksWithoutHeadless", {"--marks"}, std::nullopt, "--headless"},
        OptionCase{
            "HoldWithoutMarks", {"--headless", "--hold-after-save", "3"}, std::nullopt, "--marks"},
        OptionCase{"HoldNotANumber",
                   {"--headless", "--marks", "--hold-after-save", "x"},
                   std::nullopt,
                   "not a number"},
        OptionCase{"FailingSaves",
                   {"--headless", "--marks", "--fail-saves-after", "12", "--failing-commits", "3"},
                   ReliabilityOptions{.levels = {},
                                      .marks = true,
                                      .holdAfterSave = {},
                                      .soakReport = false,
                                      .failSavesAfter = 12,
                                      .failingCommits = 3}},
        OptionCase{"FailingSavesWithoutMarks",
                   {"--headless", "--fail-saves-after", "12"},
                   std::nullopt,
                   "--marks"},
        OptionCase{"FailingCommitsWithoutAStart",
                   {"--headless", "--marks", "--failing-commits", "2"},
                   std::nullopt,
                   "--fail-saves-after"},
        OptionCase{"SoakWithoutHeadless",
                   {"--screenshot", "a.png", "--soak-report"},
                   std::nullopt,
                   "--headless"}),
    [](const ::testing::TestParamInfo<OptionCase>& test) { return test.param.name; });

}  // namespace
}  // namespace app

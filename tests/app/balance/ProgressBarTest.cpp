/*
 * Checks the exact text of a progress bar drawn into a string stream. A table of totals and counts
 * compares the line the bar reports with the last line it wrote, so the two must agree. A separate
 * test builds the bar with drawing off and expects no output while its count still moves.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/balance/ProgressBar.h"

namespace app {
namespace {

struct BarCase {
  const char* name;
  int total;
  int done;
  const char* line;
};

class ProgressBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgressBarTest, DrawsTheShareDone) {
  std::ostringstream out;
  ProgressBar bar(out, true, GetParam().total, "levels played");
  bar.Advance(GetParam().done);
  EXPECT_EQ(bar.Line(), GetParam().line);
  // Each redraw follows a carriage return, so the text after the last one is what stays on screen.
  EXPECT_EQ(out.str().substr(out.str().rfind('\r') + 1), GetParam().line);
}

// The bar is 30 cells wide: 4 of 8 fills 15, 9 of 8 is held at 8, and a total of 0 shows as full.
INSTANTIATE_TEST_SUITE_P(
    Shares, ProgressBarTest,
    ::testing::Values(
        BarCase{"NothingYet", 8, 0, "[                              ] 0/8 levels played"},
        BarCase{"Half", 8, 4, "[###############               ] 4/8 levels played"},
        BarCase{"All", 8, 8, "[##############################] 8/8 levels played"},
        BarCase{"NeverPastTheTotal", 8, 9, "[##############################] 8/8 levels played"},
        BarCase{"NothingToDo", 0, 0, "[##############################] 0/0 levels played"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ProgressBarOffATerminalTest, DrawsNothing) {
  std::ostringstream out;
  ProgressBar bar(out, false, 4, "levels played");
  bar.Advance(2);
  bar.Finish();
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(bar.Done(), 2);
}

}  // namespace
}  // namespace app

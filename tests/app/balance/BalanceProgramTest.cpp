/*
 * Runs the program with --balance and judges it by its exit code, its printed output and the files
 * it leaves. Balance puts the report and the play data side by side in a folder made for the test;
 * Contents and Rows then read the report back for comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using testing::FreshFolder;
using ::testing::HasSubstr;
using testing::ProgramRun;
using testing::Quoted;

// Reads in binary, so files are compared byte for byte. A file that cannot be opened gives an
// empty string and no error.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Drops the header line, then every line that does not parse. A damaged line shows only as a
// missing row, so callers should check the count.
std::vector<BalanceRow> Rows(const std::string& csv) {
  std::vector<BalanceRow> rows;
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (const auto row = BalanceRow::FromCsvLine(line)) {
      rows.push_back(*row);
    }
  }
  return rows;
}

ProgramRun Balance(const std::filesystem::path& folder, const std::string& arguments) {
  return ProgramRun::Start("--balance " + Quoted(folder / "report") + " --data-dir " +
                           Quoted(folder / "data") + " " + arguments);
}

TEST(BalanceProgramTest, OneProcessAndThreeWriteTheSameReport) {
  const auto one = FreshFolder("balance-one");
  const auto three = FreshFolder("balance-three");
  const ProgramRun alone = Balance(one, "--levels 1-3 --runs 2 --jobs 1");
  // Only --jobs differs between the two, so neither the number of jobs nor the order they end in
  // may show in the files.
  const ProgramRun shared = Balance(three, "--levels 1-3 --runs 2 --jobs 3");
  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  ASSERT_EQ(shared.exitCode, 0) << shared.output;

  const std::string csv = Contents(one / "report/balance.csv");
  EXPECT_EQ(csv, Contents(three / "report/balance.csv"));
  EXPECT_EQ(Contents(one / "report/balance.svg"), Contents(three / "report/balance.svg"));
  // Every level of the range, each run, each save; every run played to its stop.
  const std::vector<BalanceRow> rows = Rows(csv);
  // Three levels, two runs and two kinds of save make 12 rows.
  ASSERT_EQ(rows.size(), 3U * 2U * 2U) << csv;
  for (const BalanceRow& row : rows) {
    EXPECT_TRUE(row.Finished()) << row.CsvLine();
    EXPECT_GE(row.rowReached, 0) << row.CsvLine();
    EXPECT_GT(row.levelTime, 0.0f) << row.CsvLine();
  }
  EXPECT_THAT(alone.output, HasSubstr("levels per second"));
  EXPECT_THAT(alone.output, HasSubstr("| level | save |"));
  // The jobs' scratch folders go once they have played.
  EXPECT_FALSE(std::filesystem::exists(one / "report/runs"));
}

TEST(BalanceProgramTest, ThePageEmbedsTheChartAndTheTable) {
  const auto folder = FreshFolder("balance-page");
  const ProgramRun run = Balance(folder, "--levels 2 --runs 1");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string svg = Contents(folder / "report/balance.svg");
  const std::string page = Contents(folder / "report/balance.html");
  // An empty chart would be found in any page, so the chart itself is checked before the search
  // for it.
  EXPECT_THAT(svg, ::testing::StartsWith("<svg"));
  EXPECT_THAT(page, HasSubstr(svg));
  EXPECT_THAT(page, HasSubstr("<th>money_earned</th>"));
  // The first cells of a row are level, run and save: level 2, run 1, carried.
  EXPECT_THAT(page, HasSubstr("<td>2</td><td>1</td><td>carried</td>"));
}

TEST(BalanceProgramTest, RefusesWhatItCannotPlay) {
  const auto folder = FreshFolder("balance-refused");
  // LevelRange accepts 1-10000 as text, so the refusal has to come from a later check. The cases
  // share one folder, which works because none of them may leave a report behind.
  for (const char* levels :
       {"--levels 1-10000", "--levels 0", "--levels 4-2", "--runs 0", "--jobs 0", "--headless"}) {
    const ProgramRun run = Balance(folder, levels);
    EXPECT_NE(run.exitCode, 0) << levels << "\n" << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "report/balance.csv")) << levels;
  }
}

}  // namespace
}  // namespace app

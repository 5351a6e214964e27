/*
 * Lets the balance player play real levels and compares the rows it reports. A run has to finish,
 * the same seed has to give the same row twice, and different seeds must not all give the same
 * one. PlayFresh does the playing for these checks, one level at a time on a fresh save.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/balance/BalanceJob.h"
#include "app/balance/BalancePlayer.h"
#include "app/balance/BalanceReport.h"
#include "app/session/SessionOptions.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

// The job starts at the level it records and records no other. The result stays empty if no row is
// handed over, so callers check it before use.
std::optional<BalanceRow> PlayFresh(int level, std::uint64_t seed, const char* folder) {
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  const BalanceJob job{.save = SaveKind::Fresh,
                       .run = 1,
                       .firstLevel = level,
                       .recorded = {.first = level, .last = level},
                       .seed = seed};
  std::optional<BalanceRow> played;
  BalancePlayer::Play(job, options, testing::FreshFolder(folder),
                      [&played](const std::optional<BalanceRow>& row) { played = row; });
  return played;
}

// The shipped levels, each its own case so that they play side by side.
constexpr int kShippedLevels = 15;

class PlayerBotLevel : public ::testing::TestWithParam<int> {};

TEST_P(PlayerBotLevel, FinishesWithARowReachedAndPlaysASeedTheSameWayTwice) {
  const int level = GetParam();
  const std::optional<BalanceRow> first = PlayFresh(level, 11, "bot-first");
  const std::optional<BalanceRow> second = PlayFresh(level, 11, "bot-second");
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(first->outcome, RunOutcome::Finished);
  EXPECT_GE(first->rowReached, 0);
  // The CSV line compares every written cell at once, not just the outcome.
  EXPECT_EQ(first->CsvLine(), second->CsvLine());
}

// Range leaves out its end, so the + 1 is what brings in the last level.
INSTANTIATE_TEST_SUITE_P(Shipped, PlayerBotLevel, ::testing::Range(1, kShippedLevels + 1),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

// A level added to the assets is played above too.
TEST(PlayerBotTest, TheTableHoldsEveryShippedLevel) {
  EXPECT_EQ(BalanceReport::CountLevels(KORVANE_ASSETS_DIR), kShippedLevels);
}

TEST(PlayerBotTest, AnotherSeedPlaysAnotherWay) {
  std::vector<std::string> lines;
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    const std::optional<BalanceRow> row = PlayFresh(3, seed, "bot-seeds");
    ASSERT_TRUE(row.has_value());
    BalanceRow unseeded = *row;
    // The seed is a cell of the line; left in, it alone would make the lines differ.
    unseeded.seed = 0;
    lines.push_back(unseeded.CsvLine());
  }
  // One different line is enough, since two seeds may happen to play out alike.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line != lines.front(); }));
}

}  // namespace
}  // namespace app

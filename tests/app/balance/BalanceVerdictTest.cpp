/*
 * Gives BalanceVerdict made-up rows and checks which flags each level gets: pay out of line with
 * the curve, runs that did not stop, and missed design marks. The tests start from SteadyLevels,
 * which raises no flag for eight levels, and then bend a few values, so a flag can be traced to
 * the change. Kinds cuts a level's flags down to their kinds, in the order the verdict gives them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/balance/BalanceVerdict.h"

namespace app {
namespace {

// A run that keeps every design mark: 50 s, stopped at row 3, a tenth of the money picked up.
BalanceRow Finished(int level, int earned, SaveKind save = SaveKind::Carried) {
  // Rows step up at level 6, from 3 reached and 2 burst to 7 and 6. The pickups are a tenth in
  // whole numbers: 93 earned gives 9.
  return {.level = level,
          .run = 1,
          .save = save,
          .outcome = RunOutcome::Finished,
          .moneyEarned = earned,
          .moneyPickups = earned / 10,
          .rowReached = level >= 6 ? 7 : 3,
          .rowBurst = level >= 6 ? 6 : 2,
          .levelTime = 50.0f};
}

std::vector<FlagKind> Kinds(const BalanceVerdict& verdict, int level) {
  std::vector<FlagKind> kinds;
  for (const LevelFlag& flag : verdict.FlagsOf(level)) {
    kinds.push_back(flag.kind);
  }
  return kinds;
}

// Earnings rising by a quarter a level, as the design's curve does.
std::vector<BalanceRow> SteadyLevels(int count) {
  std::vector<BalanceRow> rows;
  double earned = 60.0;
  // The running value stays a double and is cut only for the row, so the rounding does not pile
  // up: 60, 75, 93, 117, 146, 183, 228, 286.
  for (int level = 1; level <= count; ++level, earned *= 1.25) {
    rows.push_back(Finished(level, static_cast<int>(earned)));
  }
  return rows;
}

TEST(BalanceVerdictTest, ASteadyCurveInsideTheDesignsMarksHasNoFlag) {
  const BalanceVerdict verdict(SteadyLevels(8));
  EXPECT_THAT(verdict.Flags(), ::testing::IsEmpty());
}

// `factor` multiplies the earnings of `level`, counted from 1, and `kind` is the single flag that
// must follow.
struct PayoutCase {
  const char* name;
  int level;
  double factor;
  FlagKind kind;
};

class PayoutTest : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(PayoutTest, OnlyTheLevelOutOfLineIsFlagged) {
  std::vector<BalanceRow> rows = SteadyLevels(8);
  BalanceRow& odd = rows[static_cast<std::size_t>(GetParam().level - 1)];
  odd.moneyEarned = static_cast<int>(odd.moneyEarned * GetParam().factor);
  // The pickups follow the new earnings, so their share stays at a tenth and only the pay is odd.
  // At level 5 a third of 146 is 48; the old 14 would be more than a quarter of that.
  odd.moneyPickups = odd.moneyEarned / 10;
  const BalanceVerdict verdict(rows);
  // The other levels matter as much: next to one that pays three times its due, its neighbours
  // look low and must still go unflagged.
  for (int level = 1; level <= 8; ++level) {
    if (level == GetParam().level) {
      EXPECT_THAT(Kinds(verdict, level), ::testing::ElementsAre(GetParam().kind));
    } else {
      EXPECT_THAT(Kinds(verdict, level), ::testing::IsEmpty()) << "level " << level;
    }
  }
}

// The first and last levels have a neighbour on one side only, so they are tried as well as the
// middle.
INSTANTIATE_TEST_SUITE_P(
    Levels, PayoutTest,
    ::testing::Values(PayoutCase{"ThreeTimesInTheMiddle", 4, 3.0, FlagKind::PaysHigh},
                      PayoutCase{"AThirdInTheMiddle", 5, 1.0 / 3.0, FlagKind::PaysLow},
                      PayoutCase{"ThreeTimesAtTheEnd", 8, 3.0, FlagKind::PaysHigh},
                      PayoutCase{"AThirdAtTheStart", 1, 1.0 / 3.0, FlagKind::PaysLow}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BalanceVerdictTest, ARunThatDidNotStopFlagsItsLevelButNotTheLevelsItBlocked) {
  std::vector<BalanceRow> rows = SteadyLevels(4);
  rows.push_back(Finished(3, 90));
  rows.back().run = 2;
  rows.back().outcome = RunOutcome::TimedOut;
  // Level 3 timed out in run 2, so that run never came to level 4. The row only records this, and
  // its results stay unset.
  rows.push_back(
      {.level = 4, .run = 2, .save = SaveKind::Carried, .outcome = RunOutcome::NotReached});
  const BalanceVerdict verdict(rows);
  // Fatal on purpose, as the next line reads element 0.
  ASSERT_THAT(Kinds(verdict, 3), ::testing::ElementsAre(FlagKind::Unfinished));
  EXPECT_EQ(verdict.FlagsOf(3)[0].text, "unfinished in 1 of 2 runs");
  EXPECT_THAT(Kinds(verdict, 4), ::testing::IsEmpty());
  // The run that was not reached is left out, and only the steady one counts.
  EXPECT_EQ(verdict.Find(4, SaveKind::Carried)->runs, 1);
}

// `change` is a plain function pointer, so the lambdas passed in may not capture anything.
struct MarkCase {
  const char* name;
  void (*change)(BalanceRow&);
  FlagKind kind;
};

class DesignMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(DesignMarkTest, IsFlaggedWhenMissed) {
  std::vector<BalanceRow> rows = SteadyLevels(7);
  rows.push_back(Finished(1, 60, SaveKind::Fresh));
  for (BalanceRow& row : rows) {
    // Some marks concern a new player on level 1 and others the later levels, so the change goes
    // into both places. The flags of both are pooled below, and the case passes if either level
    // has the expected kind.
    if (row.level == 6 || (row.level == 1 && row.save == SaveKind::Fresh)) {
      GetParam().change(row);
    }
  }
  const BalanceVerdict verdict(rows);
  std::vector<FlagKind> kinds = Kinds(verdict, 1);
  const std::vector<FlagKind> six = Kinds(verdict, 6);
  kinds.insert(kinds.end(), six.begin(), six.end());
  EXPECT_THAT(kinds, ::testing::Contains(GetParam().kind));
  // Level 3 was not touched, so a missed mark elsewhere must not spread to it.
  EXPECT_THAT(Kinds(verdict, 3), ::testing::IsEmpty());
}

// The pickup case multiplies before it divides: 60 * 3 / 4 is 45, while 3 / 4 alone is 0 in whole
// numbers.
INSTANTIATE_TEST_SUITE_P(
    Marks, DesignMarkTest,
    ::testing::Values(
        MarkCase{"TooLong", [](BalanceRow& row) { row.levelTime = 75.0f; }, FlagKind::Time},
        MarkCase{"TooShort", [](BalanceRow& row) { row.levelTime = 30.0f; }, FlagKind::Time},
        MarkCase{"MostlyPickups",
                 [](BalanceRow& row) { row.moneyPickups = row.moneyEarned * 3 / 4; },
                 FlagKind::PickupShare},
        MarkCase{"ANewPlayerStopsTooEarly", [](BalanceRow& row) { row.rowReached = 0; },
                 FlagKind::Rows},
        MarkCase{"LaterRowsTooLow", [](BalanceRow& row) { row.rowReached = 4; }, FlagKind::Rows},
        MarkCase{"TheLastRowBroken", [](BalanceRow& row) { row.rowBurst = 9; }, FlagKind::LastRow}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app

/*
 * Looks up a table of five entries at levels inside and outside its range and checks both halves
 * of the result: the threshold, which is present only for an entry above 0, and the gap, which
 * tells why it is absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "main/WeaponThreshold.h"

namespace Korvane::Main {
namespace {

struct ThresholdCase {
  std::string name;
  int level;
  std::optional<float> xp;
  ThresholdGap gap;
};

class Thresholds : public ::testing::TestWithParam<ThresholdCase> {};

// The runner's level-ups and the gates' levels read the same table through this one lookup.
TEST_P(Thresholds, AreTheEntriesAbove0AtLevelsTheTableHolds) {
  // The level is the index. Entries 0 and 4 are usable; 1 to 3 hold a zero, a negative and a NaN,
  // and level 5 is the first past the end. NaN fails every ordered comparison, so a lookup that
  // only rejected values <= 0 would let it through.
  const std::vector<float> table{10.0f, 0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                                 40.0f};
  const WeaponThreshold found = FindWeaponThreshold(table, GetParam().level);
  EXPECT_EQ(found.xp, GetParam().xp);
  EXPECT_EQ(found.gap, GetParam().gap);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Thresholds,
    ::testing::Values(ThresholdCase{"First", 0, 10.0f, ThresholdGap::None},
                      ThresholdCase{"Last", 4, 40.0f, ThresholdGap::None},
                      ThresholdCase{"Zero", 1, std::nullopt, ThresholdGap::Unreachable},
                      ThresholdCase{"Negative", 2, std::nullopt, ThresholdGap::Unreachable},
                      ThresholdCase{"NotANumber", 3, std::nullopt, ThresholdGap::Unreachable},
                      ThresholdCase{"PastTheEnd", 5, std::nullopt, ThresholdGap::NoEntry},
                      ThresholdCase{"BelowLevel0", -1, std::nullopt, ThresholdGap::NoEntry}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::Main

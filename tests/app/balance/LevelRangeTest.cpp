/*
 * Reads level ranges from text and expects either a range or a problem that explains the refusal,
 * never both and never neither.
 */
#include <gtest/gtest.h>

#include "app/balance/LevelRange.h"

namespace app {
namespace {

// An empty `range` means that the text must be refused.
struct RangeCase {
  const char* name;
  const char* text;
  std::optional<LevelRange> range;
};

class LevelRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(LevelRangeTest, ReadsTheTextOrSaysWhyNot) {
  const LevelRange::Read read = LevelRange::FromText(GetParam().text);
  EXPECT_EQ(read.range, GetParam().range);
  EXPECT_EQ(read.problem.empty(), GetParam().range.has_value()) << read.problem;
}

// Both ends of the bound are included: 10000 is read and 10001 refused. A single number is a range
// of one level, and "-3" counts as a range without its first level.
INSTANTIATE_TEST_SUITE_P(
    Texts, LevelRangeTest,
    ::testing::Values(RangeCase{"OneLevel", "3", LevelRange{.first = 3, .last = 3}},
                      RangeCase{"FirstToLast", "2-5", LevelRange{.first = 2, .last = 5}},
                      RangeCase{"TheWholeBound", "1-10000", LevelRange{.first = 1, .last = 10'000}},
                      RangeCase{"LevelZero", "0-3", std::nullopt},
                      RangeCase{"PastTheBound", "1-10001", std::nullopt},
                      RangeCase{"Backwards", "5-2", std::nullopt},
                      RangeCase{"NoLastLevel", "3-", std::nullopt},
                      RangeCase{"NoFirstLevel", "-3", std::nullopt},
                      RangeCase{"Words", "a-b", std::nullopt},
                      RangeCase{"Empty", "", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app

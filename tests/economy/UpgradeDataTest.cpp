/*
 * Checks how an upgrade turns star-separated remote text into its columns of prices and values.
 * Each column has its own remote key and its own defaults, and a list is taken whole or not at
 * all: one unreadable piece brings back the complete default column. The parameterised tests pass
 * in a remote store of their own, while the last test uses the overloads without an argument,
 * which read from the running TestWorld.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/UpgradeData.h"
#include "platform/services/MemoryRemoteConfig.h"
#include "platform/testing/TestWorld.h"
#include "tests/economy/ShopFixture.h"

namespace Korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Three rows; a remote list of any length that reads whole is used as it is.
const auto kUpgrade = ShopWorld::Upgrade("FIRE RATE");
// These must match the rows that ShopWorld::Upgrade gives by default, since they are the expected
// result wherever a list is refused.
const std::vector<int> kDefaultPrices{100, 200, 300};
const std::vector<float> kDefaultValues{0.4f, 0.3f, 0.2f};

struct PriceCase {
  const char* name;
  std::optional<std::string> remote;
  std::vector<int> prices;
};

class RemotePrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(RemotePrices, AreUsedOnlyWhenTheWholeListReads) {
  platform::MemoryRemoteConfig remote;
  // A key that was never set and a key with empty text are separate cases, although both end in
  // the defaults.
  if (GetParam().remote) {
    remote.Set(kUpgrade->pricesRemoteKey, *GetParam().remote);
  }
  EXPECT_THAT(kUpgrade->PricesPerLevel(remote), ElementsAreArray(GetParam().prices));
}

// Length is not checked here: two or four prices come back as they are, and the button deals with
// a short list. Blanks around a number and a leading plus are accepted. 3000000000 is refused
// because an int ends at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Lists, RemotePrices,
    ::testing::Values(PriceCase{"NoRemoteText", std::nullopt, kDefaultPrices},
                      PriceCase{"WellFormed", "5*6*7", {5, 6, 7}},
                      PriceCase{"LongerThanTheTable", "5*6*7*8", {5, 6, 7, 8}},
                      PriceCase{"BlanksAndPlusSigns", " 5 *+6*7 ", {5, 6, 7}},
                      PriceCase{"APieceNotANumber", "5*six*7", kDefaultPrices},
                      PriceCase{"AnEmptyPiece", "5**7", kDefaultPrices},
                      PriceCase{"ATrailingStar", "5*6*7*", kDefaultPrices},
                      PriceCase{"EmptyText", "", kDefaultPrices},
                      PriceCase{"ShorterThanTheTable", "5*6", {5, 6}},
                      PriceCase{"ADecimalPrice", "5*6.5*7", kDefaultPrices},
                      PriceCase{"ANegativePrice", "5*-6*7", kDefaultPrices},
                      PriceCase{"BeyondTheIntRange", "5*3000000000*7", kDefaultPrices}),
    [](const ::testing::TestParamInfo<PriceCase>& test) { return test.param.name; });

struct ValueCase {
  const char* name;
  std::string remote;
  std::vector<float> values;
};

class RemoteValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RemoteValues, ReadWithAPointWhateverTheLocale) {
  platform::MemoryRemoteConfig remote;
  remote.Set(kUpgrade->valuesRemoteKey, GetParam().remote);
  EXPECT_THAT(kUpgrade->ValuesPerLevel(remote), ElementsAreArray(GetParam().values));
}

// A comma does not separate decimals, so "0,5" spoils the list. So do nan and inf, and 1e39, which
// is past the largest float of about 3.4e38. A missing leading zero, as in ".25", is fine.
INSTANTIATE_TEST_SUITE_P(
    Lists, RemoteValues,
    ::testing::Values(ValueCase{"Decimals", "0.5*.25*2", {0.5f, 0.25f, 2.0f}},
                      ValueCase{"ADecimalComma", "0,5*0.25*2", kDefaultValues},
                      ValueCase{"NotANumber", "nan*0.25*2", kDefaultValues},
                      ValueCase{"Infinite", "0.5*inf*2", kDefaultValues},
                      ValueCase{"BeyondTheFloatRange", "0.5*1e39*2", kDefaultValues},
                      ValueCase{"ShorterThanTheTable", "0.5*0.25", {0.5f, 0.25f}}),
    [](const ::testing::TestParamInfo<ValueCase>& test) { return test.param.name; });

TEST(UpgradeData, ReadsTheRunningWorldAnewOnEveryUse) {
  platform::testing::TestWorld world;
  // kUpgrade is shared by all tests of the file, so a column remembered from an earlier read would
  // show up here: the same object has to give the defaults first and the new list right after Set.
  EXPECT_THAT(kUpgrade->PricesPerLevel(), ElementsAreArray(kDefaultPrices));
  world.Remote().Set(kUpgrade->pricesRemoteKey, "1*2*3");
  EXPECT_THAT(kUpgrade->PricesPerLevel(), ElementsAre(1, 2, 3));
  world.Remote().Set(kUpgrade->valuesRemoteKey, "3*2*1");
  EXPECT_THAT(kUpgrade->ValuesPerLevel(), ElementsAre(3.0f, 2.0f, 1.0f));
}

}  // namespace
}  // namespace Korvane::testing

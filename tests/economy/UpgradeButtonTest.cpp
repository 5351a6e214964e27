/*
 * Checks one upgrade button from its start to its last level: what it shows, what a purchase takes
 * and stores, and what an ad grants. A Shop holds two buttons that share one GameData and one
 * preference store, so a purchase on one can change the look of the other. Tests put remote lists,
 * stored levels and listeners in place first, then call Open, whose step starts the buttons, and
 * after that call the handlers directly. The stored level counts purchases from 0, while the text
 * on the button shows that number plus one.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/UpgradeButton.h"
#include "tests/economy/ShopFixture.h"

namespace Korvane::testing {
namespace {

using UpgradeButton = Tools::UpgradeSystem::UpgradeButton;

// Two buttons of three rows each: fire rate costs 100, 200, 300; fire range 150, 250, 350.
struct Shop : ShopWorld {
  // Built together with the fixture but not yet stepped, so a test can still change the store, the
  // remote text or the scale before Open starts the buttons.
  UpgradeButton& rate = Button(Upgrade("FIRE RATE"));
  UpgradeButton& range = Button(Upgrade("FIRE RANGE", {{150, 1.2f}, {250, 1.4f}, {350, 1.6f}}));

  void Open(int money) {
    // The money goes in before the step, so the buttons already see it when they decide whether to
    // dim.
    data->Money(money);
    world.Step(1);
  }
  // No upgrade here has a negative value, so -1 means that nothing was stored under the name. The
  // value lies under the upgrade's plain name, apart from its level.
  float StoredValue(const std::string& name) { return world.Preferences().GetFloat(name, -1.0f); }
};

TEST(UpgradeButton, StartsFromTheDefaultsWithoutRemoteText) {
  Shop shop;
  shop.Open(0);
  EXPECT_EQ(shop.rate.LevelText->text, "1");
  EXPECT_EQ(shop.rate.NameOfUpgradeText->text, "FIRE RATE");
  EXPECT_EQ(shop.rate.Icon->sprite, "icon_FIRE RATE");
  EXPECT_EQ(shop.rate.moneyText->text, "100");
  EXPECT_TRUE(Shop::Shown(shop.rate.priceArea));
  EXPECT_FALSE(Shop::Shown(shop.rate.maxArea));
  EXPECT_TRUE(Shop::Dimmed(shop.rate));
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 0);
}

TEST(UpgradeButton, RemotePricesShowWithoutARebuild) {
  Shop shop;
  shop.world.Remote().Set("FIRE RATEPrices", "40*50*60");
  // 45 lies between the remote price of 40 and the default of 100, so an undimmed button proves
  // that the remote price is used for the comparison as well as for the text.
  shop.Open(45);
  EXPECT_EQ(shop.rate.moneyText->text, "40");
  EXPECT_FALSE(Shop::Dimmed(shop.rate));
}

struct ShortListCase {
  const char* name;
  const char* prices;
  const char* values;
  int paid;
  float stored;
};

class ShortRemoteLists : public ::testing::TestWithParam<ShortListCase> {};

// A remote list with fewer entries than the default table leaves rows without a price or value:
// the button then sells from the default column of that list.
TEST_P(ShortRemoteLists, SellFromTheDefaultColumn) {
  // Prices and values fall back separately, and as whole columns. With prices "40*50" the first
  // row costs the default 100 although the list has a 40 for it, while the full value list still
  // supplies 0.9.
  Shop shop;
  shop.world.Remote().Set("FIRE RATEPrices", GetParam().prices);
  shop.world.Remote().Set("FIRE RATEValues", GetParam().values);
  shop.Open(1000);
  EXPECT_EQ(shop.rate.moneyText->text, std::to_string(GetParam().paid));
  shop.rate.HandleLevelUp();
  EXPECT_EQ(shop.data->Money(), 1000 - GetParam().paid);
  EXPECT_FLOAT_EQ(shop.StoredValue("FIRE RATE"), GetParam().stored);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ShortRemoteLists,
    ::testing::Values(ShortListCase{"ShortPrices", "40*50", "0.9*0.8*0.7", 100, 0.9f},
                      ShortListCase{"ShortValues", "40*50*60", "0.9", 40, 0.4f},
                      ShortListCase{"BothFull", "40*50*60", "0.9*0.8*0.7", 40, 0.9f}),
    [](const ::testing::TestParamInfo<ShortListCase>& test) { return test.param.name; });

TEST(UpgradeButton, ThreePurchasesShowLevelFourAndMaxOut) {
  Shop shop;
  shop.Open(1000);
  // The three prices add up to 100 + 200 + 300 = 600, which leaves 400 of the 1000. The value
  // stored last is the one of the third row, 0.2.
  for (int i = 0; i < 3; ++i) {
    shop.rate.HandleLevelUp();
  }
  EXPECT_EQ(shop.rate.LevelText->text, "4");
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 3);
  EXPECT_FLOAT_EQ(shop.StoredValue("FIRE RATE"), 0.2f);
  EXPECT_EQ(shop.data->Money(), 400);
  EXPECT_TRUE(shop.rate.HaveIMaxedOut());
  EXPECT_TRUE(Shop::Shown(shop.rate.maxArea));
  EXPECT_FALSE(Shop::Shown(shop.rate.priceArea));
  EXPECT_TRUE(Shop::Dimmed(shop.rate));

  // With every row bought, neither the paid press nor a direct LevelUp may move the level or the
  // money, even though 400 would cover any of the three prices.
  shop.rate.HandleLevelUp();
  shop.rate.LevelUp();
  EXPECT_EQ(shop.data->Money(), 400);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 3);
}

TEST(UpgradeButton, MoneyEqualToThePriceBuysAndLeavesZero) {
  Shop shop;
  int raised = 0;
  shop.rate.OnUpgrade.Add([&raised] { ++raised; });
  // Exactly the first price: the comparison has to accept equality, both for the dimming and for
  // the purchase.
  shop.Open(100);
  EXPECT_FALSE(Shop::Dimmed(shop.rate));
  shop.rate.HandleLevelUp();
  EXPECT_EQ(shop.data->Money(), 0);
  EXPECT_EQ(shop.SavedMoney(), 0);
  EXPECT_FLOAT_EQ(shop.StoredValue("FIRE RATE"), 0.4f);
  EXPECT_EQ(shop.rate.LevelText->text, "2");
  EXPECT_EQ(shop.rate.moneyText->text, "200");
  EXPECT_EQ(raised, 1);
}

TEST(UpgradeButton, APressWithoutTheMoneyDoesNothing) {
  Shop shop;
  shop.Open(99);
  shop.rate.HandleLevelUp();
  EXPECT_EQ(shop.data->Money(), 99);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 0);
  // A missing key shows that the refused press wrote no value at all, which a comparison with some
  // number could not tell.
  EXPECT_FALSE(shop.world.Preferences().HasKey("FIRE RATE"));
}

TEST(UpgradeButton, APurchaseDimsTheOtherButtonWhenTheRestFallsShort) {
  Shop shop;
  // 200 covers the 150 of the range button. After 100 is paid, the remaining 100 is below both
  // that 150 and the 200 of the rate button's second row. No step lies between the press and the
  // checks, so the purchase itself has to refresh both buttons.
  shop.Open(200);
  EXPECT_FALSE(Shop::Dimmed(shop.range));
  shop.rate.HandleLevelUp();
  EXPECT_EQ(shop.data->Money(), 100);
  EXPECT_TRUE(Shop::Dimmed(shop.range));
  EXPECT_TRUE(Shop::Dimmed(shop.rate));
}

TEST(UpgradeButton, ThePunchEndsAtTheStartingScale) {
  Shop shop;
  // Set before the start and different from 1, so a punch that ended at a fixed scale of 1 would
  // fail the last check.
  shop.rate.Owner().transform.SetLocalScale(platform::Vec3(0.8f));
  shop.Open(100);
  shop.rate.HandleLevelUp();
  EXPECT_EQ(platform::TweenEngine::Of(shop.world).ActiveCount(), 1u);
  shop.world.StepSeconds(UpgradeButton::kPunchSeconds);
  EXPECT_EQ(shop.rate.Owner().transform.LocalScale(), platform::Vec3(0.8f));
}

struct StoredLevelCase {
  const char* name;
  int stored;
  // What Level() gives while the store still holds the raw number: a negative one already reads as
  // 0, but one that is too high passes through until the start clamps it.
  int read;  // before the start
  int clamped;
  const char* levelText;
  bool maxedOut;
};

class StoredLevels : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevels, AreClampedWhenTheButtonStarts) {
  Shop shop;
  shop.StoreLevel("FIRE RATE", GetParam().stored);
  EXPECT_EQ(shop.rate.Level(), GetParam().read);
  // 1000 covers any row's price, so a dimmed button here can only mean that it has maxed out. The
  // upper bound is the number of rows: a stored 7 becomes 3, which counts as all bought, while 2
  // still leaves the last row for sale.
  shop.Open(1000);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), GetParam().clamped);
  EXPECT_EQ(shop.rate.LevelText->text, GetParam().levelText);
  EXPECT_EQ(shop.rate.HaveIMaxedOut(), GetParam().maxedOut);
  EXPECT_EQ(Shop::Shown(shop.rate.maxArea), GetParam().maxedOut);
  EXPECT_EQ(Shop::Dimmed(shop.rate), GetParam().maxedOut);
}

INSTANTIATE_TEST_SUITE_P(Store, StoredLevels,
                         ::testing::Values(StoredLevelCase{"Negative", -1, 0, 0, "1", false},
                                           StoredLevelCase{"LastRow", 2, 2, 2, "3", false},
                                           StoredLevelCase{"AllBought", 3, 3, 3, "4", true},
                                           StoredLevelCase{"PastTheValues", 7, 7, 3, "4", true}),
                         [](const ::testing::TestParamInfo<StoredLevelCase>& test) {
                           return test.param.name;
                         });

struct AdCase {
  const char* name;
  int val;
  int storedLevel;
};

class AfterAds : public ::testing::TestWithParam<AdCase> {};

TEST_P(AfterAds, OnlyACompletedAdGrantsAFreeLevel) {
  Shop shop;
  int raised = 0;
  shop.rate.OnUpgrade.Add([&raised] { ++raised; });
  shop.Open(0);
  // Of the results tried, 1 alone grants the level. It costs nothing, and unlike a paid level it
  // does not raise OnUpgrade.
  shop.rate.AfterAd(GetParam().val);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), GetParam().storedLevel);
  // The value must be written along with the level, and must stay absent when nothing was granted.
  EXPECT_EQ(shop.world.Preferences().HasKey("FIRE RATE"), GetParam().storedLevel == 1);
  EXPECT_EQ(shop.data->Money(), 0);
  EXPECT_EQ(raised, 0);
}

INSTANTIATE_TEST_SUITE_P(Results, AfterAds,
                         ::testing::Values(AdCase{"Completed", 1, 1}, AdCase{"Two", 2, 0},
                                           AdCase{"Zero", 0, 0}),
                         [](const ::testing::TestParamInfo<AdCase>& test) {
                           return test.param.name;
                         });

TEST(UpgradeButton, AFreeLevelAtTheLastLevelDoesNothing) {
  Shop shop;
  shop.StoreLevel("FIRE RATE", 3);
  shop.world.Preferences().SetFloat("FIRE RATE", 0.2f);
  shop.Open(0);
  shop.rate.AfterAd(1);
  EXPECT_EQ(shop.StoredLevel("FIRE RATE"), 3);
  EXPECT_FLOAT_EQ(shop.StoredValue("FIRE RATE"), 0.2f);
}

}  // namespace
}  // namespace Korvane::testing

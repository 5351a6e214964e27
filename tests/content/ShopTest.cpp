/*
 * Checks the fire-rate and fire-range upgrades as data and as buttons. The parameterised tests
 * take each upgrade's own table and hold it against the shipped remote config, its stat bounds and
 * the order of its prices. The other tests build a shop in a test world, press its buttons or set
 * a remote flag, and read the outcome back from money, labels, preferences and visibility.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Shop.h"
#include "main/PreferenceKeys.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "tests/content/ShopScreenFixture.h"

namespace Korvane::Content {
namespace {

using ::testing::ElementsAreArray;
using Tools::UpgradeSystem::UpgradeData;

// The source tree's assets/ (a path relative to this file breaks once the compiler is handed
// relative paths, as ccache does).
const std::filesystem::path kAssets = KORVANE_ASSETS_DIR;

// Each override is one "key=value" string, as the price override test passes it. Without overrides
// the tests read the config that lies in the assets directory.
platform::LayeredRemoteConfig ShippedRemote(const std::vector<std::string>& overrides = {}) {
  return platform::LayeredRemoteConfig(kAssets / platform::LayeredRemoteConfig::kFileName,
                                       kAssets / "no-user-file.json", overrides);
}

struct UpgradeCase {
  // Serves as the test's name, so it holds no space: gtest allows none there. The name shown in
  // the shop, with its space, is upgradeName.
  const char* name;
  std::shared_ptr<const UpgradeData> upgrade;
  const char* upgradeName;
  float least;  // the controller's bounds of the stat
  float most;
  // Gives the direction of the value check: true for the fire rate, whose values must fall from
  // level to level.
  bool lowerIsBetter;
};

class Upgrades : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(Upgrades, ShipTheirTableAsRemoteDefaults) {
  const UpgradeData& upgrade = *GetParam().upgrade;
  const platform::LayeredRemoteConfig remote = ShippedRemote();
  std::vector<int> prices;
  std::vector<float> values;
  for (const UpgradeData::UpgradeLevel& row : upgrade.defaultUpgradeData) {
    prices.push_back(row.Price);
    values.push_back(row.Value);
  }
  // Equal lists alone would not show that the remote file holds these keys, so their presence is
  // required before the lists are compared.
  ASSERT_TRUE(remote.GetText(upgrade.pricesRemoteKey));
  ASSERT_TRUE(remote.GetText(upgrade.valuesRemoteKey));
  EXPECT_THAT(upgrade.PricesPerLevel(remote), ElementsAreArray(prices));
  EXPECT_THAT(upgrade.ValuesPerLevel(remote), ElementsAreArray(values));
}

TEST_P(Upgrades, SellBetterStatsForRisingPrices) {
  const UpgradeData& upgrade = *GetParam().upgrade;
  EXPECT_EQ(upgrade.UpgradeName, GetParam().upgradeName);
  const auto& rows = upgrade.defaultUpgradeData;
  ASSERT_FALSE(rows.empty());
  // The first costs about one early level's earnings.
  EXPECT_GE(rows.front().Price, 100);
  EXPECT_LE(rows.front().Price, 300);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_GE(rows[i].Value, GetParam().least);
    EXPECT_LE(rows[i].Value, GetParam().most);
    // The first row has no row before it to compare with.
    if (i > 0) {
      EXPECT_GT(rows[i].Price, rows[i - 1].Price);
      // With lowerIsBetter set the value must drop from one row to the next; with it clear the
      // value must not drop.
      EXPECT_EQ(rows[i].Value < rows[i - 1].Value, GetParam().lowerIsBetter);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shop, Upgrades,
    ::testing::Values(UpgradeCase{"FireRate", FireRateUpgrade(), "FIRE RATE", 0.2f, 4.0f, true},
                      UpgradeCase{"FireRange", FireRangeUpgrade(), "FIRE RANGE", 0.4f, 5.0f,
                                  false}),
    [](const ::testing::TestParamInfo<UpgradeCase>& test) { return test.param.name; });

TEST(Shop, ARemoteOverrideChangesThePrices) {
  const auto upgrade = FireRateUpgrade();
  // The override is filed under the upgrade's own price key, and its text lists one price per
  // level with '*' between them.
  const platform::LayeredRemoteConfig remote =
      ShippedRemote({upgrade->pricesRemoteKey + "=1*2*3*4*5*6*7*8"});
  EXPECT_THAT(upgrade->PricesPerLevel(remote), ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Shop, ThePressesBuyAndAskForAnAd) {
  testing::ShopScreen screen;
  const Shop shop = BuildShop(screen.world, *screen.panel);
  // 130 pays for the first fire-rate level at 100 and leaves 30, too little for the fire range.
  // That is why the fire range's gray filter is off before the purchase and on after it.
  screen.data->Money(130);
  screen.world.Step(1);
  EXPECT_EQ(shop.fireRate.NameOfUpgradeText->text, "FIRE RATE");
  EXPECT_EQ(shop.fireRange.NameOfUpgradeText->text, "FIRE RANGE");
  EXPECT_FALSE(shop.fireRange.grayFilter->IsActiveSelf());

  shop.fireRate.button->Click();
  EXPECT_EQ(screen.data->Money(), 30);
  EXPECT_EQ(shop.fireRate.LevelText->text, "2");
  EXPECT_TRUE(shop.fireRange.grayFilter->IsActiveSelf());

  shop.fireRange.adArea->FindComponent<platform::Button>()->Click();
  EXPECT_EQ(screen.world.Ads().PendingPlacement(), "FIRE RANGE");
  // The reward stands in for the price: the fire range moves to level 2 although 30 would not have
  // bought it, and the first row's value is saved under the upgrade's name.
  screen.world.Ads().CompleteNext(platform::AdResult::Rewarded);
  EXPECT_EQ(shop.fireRange.LevelText->text, "2");
  EXPECT_EQ(screen.world.Preferences().GetFloat("FIRE RANGE", 0.0f),
            FireRangeUpgrade()->defaultUpgradeData.front().Value);
}

TEST(Shop, StoreCensorHidesItWithTheUpgradeGroup) {
  platform::testing::TestWorld world;
  // The flag is set before the shop and GameData exist, so whatever reads it while they are built
  // or started finds it.
  world.Remote().Set("StoreCensor", "true");
  world.AddSystem<platform::UiSystem>(world);
  world.AddSystem<platform::TweenEngine>();
  platform::SceneObject* button = nullptr;
  {
    platform::World::BuildScope scope(world);
    platform::SceneObject& canvas = world.CreateObject("HUD");
    platform::UiCanvas::AddTo(canvas);
    platform::SceneObject& group = world.CreateObject("UpgradeButtons", &canvas);
    group.AddComponent<platform::ScreenRect>();
    button = &BuildShop(world, group).fireRate.Owner();
    world.CreateObject("GameData").AddComponent<Main::GameData>().upgradeBtn = group;
  }
  world.Step(1);
  // The check looks at the whole hierarchy, so hiding the group above the button is enough; the
  // button's own active flag may stay set.
  EXPECT_FALSE(button->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Korvane::Content

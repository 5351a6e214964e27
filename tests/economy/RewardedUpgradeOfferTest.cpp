/*
 * Checks the offer to upgrade by watching an ad, from showing the ad to its effect on the button.
 * ShowAd leaves a request pending in the world's ads, and the test ends it with CompleteNext and a
 * chosen result. In between, the offer must be hidden and must not ask twice.
 */
#include <gtest/gtest.h>

#include "economy/RewardedUpgradeOffer.h"
#include "tests/economy/ShopFixture.h"

namespace Korvane::testing {
namespace {

using Tools::UpgradeSystem::RewardedUpgradeOffer;

// One button of three rows with its ad offer; the world's ads wait for the test.
struct OfferShop : ShopWorld {
  // Members are initialised in this order, and the offer is added to the button's object, so the
  // button has to come first.
  UpgradeButton& button = Button(Upgrade("FIRE RANGE"));
  RewardedUpgradeOffer& offer = button.Owner().AddComponent<RewardedUpgradeOffer>();

  OfferShop() {
    offer.upgradeButton = button;
    offer.placement = "FIRE RANGE";
    world.Step(1);
  }
  bool Offered() const { return Shown(button.adArea); }
};

struct ResultCase {
  const char* name;
  platform::AdResult result;
  int level;
  bool offeredAfter;
};

class AdResults : public ::testing::TestWithParam<ResultCase> {};

TEST_P(AdResults, ReachTheButtonAndDecideTheOffer) {
  OfferShop shop;
  ASSERT_TRUE(shop.Offered());
  shop.offer.ShowAd();
  EXPECT_EQ(shop.world.Ads().PendingPlacement(), "FIRE RANGE");
  EXPECT_FALSE(shop.Offered());
  // A second press while the ad is pending must add no request.
  shop.offer.ShowAd();
  EXPECT_EQ(shop.world.Ads().PendingCount(), 1u);

  shop.world.Ads().CompleteNext(GetParam().result);
  EXPECT_EQ(shop.StoredLevel("FIRE RANGE"), GetParam().level);
  // The balance starts and stays at 0, so a rewarded level costs nothing.
  EXPECT_EQ(shop.data->Money(), 0);
  EXPECT_EQ(shop.Offered(), GetParam().offeredAfter);
}

// Only Rewarded raises the level. A skipped ad may be offered again, while one that failed or was
// not available withdraws the offer.
INSTANTIATE_TEST_SUITE_P(
    Ads, AdResults,
    ::testing::Values(ResultCase{"Rewarded", platform::AdResult::Rewarded, 1, true},
                      ResultCase{"Skipped", platform::AdResult::Skipped, 0, true},
                      ResultCase{"NotAvailable", platform::AdResult::NotAvailable, 0, false},
                      ResultCase{"Failed", platform::AdResult::Failed, 0, false}),
    [](const ::testing::TestParamInfo<ResultCase>& test) { return test.param.name; });

TEST(RewardedUpgradeOffer, IsWithdrawnOnceTheLastLevelIsBought) {
  OfferShop shop;
  // Two ads bring the level from 0 to 2, one short of the last; the third is then bought with
  // money.
  for (int i = 0; i < 2; ++i) {
    shop.offer.ShowAd();
    shop.world.Ads().CompleteNext(platform::AdResult::Rewarded);
  }
  EXPECT_TRUE(shop.Offered());
  shop.data->Money(300);
  shop.button.HandleLevelUp();
  EXPECT_TRUE(shop.button.HaveIMaxedOut());
  EXPECT_FALSE(shop.Offered());
  shop.offer.ShowAd();
  EXPECT_EQ(shop.world.Ads().PendingCount(), 0u);
}

TEST(RewardedUpgradeOffer, AnAdEndingAfterTheSceneWentChangesNothing) {
  OfferShop shop;
  shop.offer.ShowAd();
  // The button's object, and the offer on it, go while the ad is pending. Completing the ad must
  // still succeed, and the stored level must stay 0; from here on the test uses neither reference.
  shop.world.DestroyNow(shop.button.Owner());
  EXPECT_TRUE(shop.world.Ads().CompleteNext(platform::AdResult::Rewarded));
  EXPECT_EQ(shop.StoredLevel("FIRE RANGE"), 0);
}

}  // namespace
}  // namespace Korvane::testing

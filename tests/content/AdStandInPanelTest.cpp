#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "content/AdStandInPanel.h"
#include "content/Shop.h"
#include "platform/services/StandInRewardedAds.h"
#include "tests/content/ShopScreenFixture.h"

namespace Korvane::Content {
namespace {

// The screen with the stand-in ad service in place of the test's manual ads.
struct StandInScreen : testing::ShopScreen {
  StandInScreen() {
    // The service is in the world before the panel is built on that world.
    world.SetService<platform::RewardedAds>(ads);
    standIn = &BuildAdStandInPanel(world);
  }
  // The completion points at this screen, so it must not run once the screen is gone.
  platform::RewardedAds::Completion Record() {
    return [this](platform::AdResult given) { result = given; };
  }

  std::shared_ptr<platform::StandInRewardedAds> ads =
      std::make_shared<platform::StandInRewardedAds>();
  AdStandInPanel* standIn = nullptr;
  // Stays empty until the completion runs, which keeps "no answer yet" apart from Skipped.
  std::optional<platform::AdResult> result;
};

enum class Ending { Waits, Closes, GoesAway };

struct EndingCase {
  const char* name;
  Ending ending;
  platform::AdResult result;
};

class StandInEndings : public ::testing::TestWithParam<EndingCase> {};

TEST_P(StandInEndings, ReportThroughTheAdService) {
  StandInScreen screen;
  screen.ads->Request("shop", screen.Record());
  ASSERT_TRUE(screen.standIn->panel->IsActiveSelf());
  EXPECT_EQ(screen.standIn->countdownText->text, "Reward in 5 s");
  screen.world.StepSeconds(AdStandInPanel::kDefaultSeconds / 2);
  EXPECT_FALSE(screen.result);

  switch (GetParam().ending) {
    case Ending::Waits:
      screen.world.StepSeconds(AdStandInPanel::kDefaultSeconds / 2);
      break;
    case Ending::Closes:
      screen.standIn->Close();
      break;
    case Ending::GoesAway:
      // Destroys the object that owns the panel component, so standIn must not be used afterwards;
      // the last check is left out for this ending.
      screen.world.DestroyNow(screen.standIn->Owner());
      break;
  }
  // An empty optional equals no result, so an ending that never reports fails here too.
  EXPECT_EQ(screen.result, GetParam().result);
  if (GetParam().ending != Ending::GoesAway) {
    EXPECT_FALSE(screen.standIn->panel->IsActiveSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StandInEndings,
    ::testing::Values(EndingCase{"WatchedToTheEnd", Ending::Waits, platform::AdResult::Rewarded},
                      EndingCase{"ClosedEarly", Ending::Closes, platform::AdResult::Skipped},
                      EndingCase{"PanelGoesAway", Ending::GoesAway, platform::AdResult::Skipped}),
    [](const ::testing::TestParamInfo<EndingCase>& test) { return test.param.name; });

TEST(AdStandInPanel, AWatchedStandInGrantsTheShopsFreeLevel) {
  StandInScreen screen;
  const Shop shop = BuildShop(screen.world, *screen.panel);
  screen.world.Step(1);
  shop.fireRate.adArea->FindComponent<platform::Button>()->Click();
  EXPECT_FALSE(shop.fireRate.adArea->IsActiveSelf());
  // The extra 0.1 s carries the world past the end of the countdown before the label is read.
  screen.world.StepSeconds(AdStandInPanel::kDefaultSeconds + 0.1f);
  EXPECT_EQ(shop.fireRate.LevelText->text, "2");
  EXPECT_TRUE(shop.fireRate.adArea->IsActiveSelf());
}

}  // namespace
}  // namespace Korvane::Content

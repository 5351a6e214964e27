#include <gtest/gtest.h>

#include "content/Shop.h"
#include "main/PreferenceKeys.h"
#include "platform/services/ManualRewardedAds.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

// The fire-rate upgrade one short of its last level and no money: the shop offers it for an
// ad. Its "FREE (AD)" button stands partly above the upgrade button, over the start screen.
struct LastUpgradeGame : PlayedGame {
  // The levels the fire-rate upgrade has, counted on its table.
  static int LevelCount() { return static_cast<int>(FireRateUpgrade()->defaultUpgradeData.size()); }

  platform::Vec2 adPlace{};
  platform::Ref<platform::SceneObject> ad;

  void BootOneShortOfTheLastLevel() {
    store->SetInt(Main::PreferenceKeys::UpgradeLevel(kFireRateUpgrade), LevelCount() - 1);
    Boot();
    ad = world.FindObject("AdArea");  // the fire rate's, built first
    ASSERT_TRUE(ad) << "no ad offer in the shop";
    adPlace = {ad->transform.Position().x, ad->transform.Position().y};
  }
  void TapWhereTheAdWas() {
    touch->Tap(kTapFinger, adPlace);
    world.Step();
  }
};

// The ad is watched and rewarded and the button goes for good, the last level taken; a tap
// landing in its place as it goes starts nothing, and the run starts only from the start screen
// itself.
TEST(ShopTap, WhereTheGoneAdButtonWasStartsNoRun) {
  LastUpgradeGame game;
  game.BootOneShortOfTheLastLevel();
  game.TapWhereTheAdWas();
  ASSERT_EQ(game.world.Ads().PendingCount(), 1u);
  ASSERT_TRUE(game.world.Ads().CompleteNext(platform::AdResult::Rewarded));
  EXPECT_EQ(game.store->GetInt(Main::PreferenceKeys::UpgradeLevel(kFireRateUpgrade), 0),
            LastUpgradeGame::LevelCount());
  EXPECT_FALSE(game.ad->IsActiveInHierarchy()) << "the offer is still there";

  game.TapWhereTheAdWas();
  game.world.Step(3);
  EXPECT_EQ(PlayedGame::Data().GameState(), Main::GameStates::PreGame);
  EXPECT_EQ(PlayedGame::Player().CurrentStateName(), "Idle");

  game.TapWhereTheAdWas();
  game.world.Step();
  EXPECT_EQ(PlayedGame::Player().CurrentStateName(), "Move")
      << "a later tap there is a tap on the start screen";
}

}  // namespace
}  // namespace Korvane::Content

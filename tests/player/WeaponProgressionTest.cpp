/*
 * Checks how XP turns into weapon levels and how the HUD, the models and the rings follow. The
 * usual path is ShowWeapon(), then AddXp(), then stepping the world: XP is added at once, while
 * the level is settled only when the bar's tween ends, and the model swap runs on after that.
 * Expected numbers rest on the fixture's thresholds of 10, 20, 30, 40 and 50. Other cases take
 * away HUD parts, shorten tables or pass odd numbers, and expect a fallback with at most a
 * warning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::LogLevel;
using testing::PlayerScene;

// How long the bar takes to fill, and so the delay between a gain and its level-up.
constexpr float kBarSeconds = 0.15f;
// Long enough for the bar, the shrink and the grow of a level-up.
constexpr float kSwapSeconds = 1.0f;

// Dereferences the bar, so it must not be used in the cases that set the bar to null.
float Fill(const PlayerScene& scene) {
  return scene.player->imageWeaponProgressBar->FillAmount();
}

// The fill is the remaining XP over the threshold of the level reached. A start of 8 plus 25 makes
// 33; 33 - 10 - 20 leaves 3 at level 2, and 3 / 30 is 0.1.
struct XpCase {
  std::string name;
  float startXp;
  float gain;
  int level;
  float xp;
  float fill;
};

// The instantiated suite is called Gains/AddXp, so the plain TEST(AddXp, ...) cases further down
// share the word but not this fixture.
class AddXp : public ::testing::TestWithParam<XpCase> {};

TEST_P(AddXp, LevelsUpOncePerThresholdCoveredAndCarriesTheRest) {
  const XpCase& c = GetParam();
  PlayerScene scene;
  scene.ShowWeapon();
  scene.player->currentXP = c.startXp;
  scene.player->AddXp(c.gain);
  // No frame has passed yet, so the level must still be the old one.
  EXPECT_EQ(scene.player->weaponLevel, 0);
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_EQ(scene.player->weaponLevel, c.level);
  EXPECT_EQ(scene.player->playerLevel, c.level);
  EXPECT_FLOAT_EQ(scene.player->currentXP, c.xp);
  EXPECT_NEAR(Fill(scene), c.fill, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Gains, AddXp,
                         ::testing::Values(XpCase{"BelowTheThreshold", 2, 5, 0, 7, 0.7f},
                                           XpCase{"OneLevel", 8, 5, 1, 3, 3.0f / 20.0f},
                                           XpCase{"TwoLevelsInOneCheck", 8, 25, 2, 3, 0.1f}),
                         [](const auto& test) { return test.param.name; });

// Says which parts stay. The test removes the others before ShowWeapon(), so the controller never
// shows a weapon with them present.
struct BareCase {
  std::string name;
  bool bar;
  bool models;
};

class AddXpWithoutHudParts : public ::testing::TestWithParam<BareCase> {};

TEST_P(AddXpWithoutHudParts, StillLevelsUpWhenTheBarsTweenWouldEnd) {
  PlayerScene scene;
  if (!GetParam().bar) {
    scene.player->imageWeaponProgressBar = nullptr;
  }
  if (!GetParam().models) {
    scene.player->weapons.clear();
  }
  scene.ShowWeapon();
  scene.player->currentXP = 8.0f;
  scene.player->AddXp(25.0f);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 33.0f);
  // Brackets the end of the tween: at about 0.13 seconds nothing has happened, and at about 0.16
  // both level-ups are done. The delay has to hold even when there is no bar to animate.
  scene.world.StepSeconds(kBarSeconds - 0.02f);
  EXPECT_EQ(scene.player->weaponLevel, 0);
  scene.world.StepSeconds(0.03f);
  EXPECT_EQ(scene.player->weaponLevel, 2);
  EXPECT_EQ(scene.player->playerLevel, 2);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 3.0f);
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "icon 2");
}

INSTANTIATE_TEST_SUITE_P(Parts, AddXpWithoutHudParts,
                         ::testing::Values(BareCase{"NoBar", false, true},
                                           BareCase{"NoWeaponModels", true, false},
                                           BareCase{"Neither", false, false}),
                         [](const auto& test) { return test.param.name; });

TEST(AddXp, WithoutWeaponModelsTheLevelStillStopsAtFour) {
  PlayerScene scene;
  scene.player->weapons.clear();
  scene.ShowWeapon();
  // Four level-ups use 10 + 20 + 30 + 40 = 100, which leaves 900. The fifth threshold is not
  // spent, although 900 would cover it.
  scene.player->AddXp(1000.0f);
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_EQ(scene.player->weaponLevel, 4);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 900.0f);
}

TEST(AddXp, QuickGainsOverlapAndLevelUpOnce) {
  PlayerScene scene;
  scene.ShowWeapon();
  scene.player->AddXp(6.0f);
  scene.world.Step();
  // The second gain arrives while the first bar tween still runs. Together they make 12, so one
  // level-up takes 10 and leaves 2; a second check then finds 2 below 20 and must not level again.
  scene.player->AddXp(6.0f);
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_EQ(scene.player->weaponLevel, 1);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 2.0f);
  EXPECT_NEAR(Fill(scene), 2.0f / 20.0f, 1e-5f);
}

class AddXpNotFinite : public ::testing::TestWithParam<float> {};

TEST_P(AddXpNotFinite, IsIgnoredWithAWarning) {
  PlayerScene scene;
  scene.ShowWeapon();
  scene.player->currentXP = 8.0f;
  scene.player->AddXp(GetParam());
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 8.0f);
  EXPECT_EQ(scene.player->weaponLevel, 0);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "is not finite"), 1);
}

INSTANTIATE_TEST_SUITE_P(Gains, AddXpNotFinite, ::testing::Values(NAN, INFINITY, -INFINITY),
                         [](const auto& test) {
                           // NaN has to be tested first. It compares false with 0, so it would
                           // otherwise take the name of the negative case, and test names must be
                           // unique.
                           return std::isnan(test.param) ? std::string("NotANumber")
                                  : test.param > 0       ? std::string("Endless")
                                                         : std::string("EndlessNegative");
                         });

TEST(AddXp, ALevelUpSwapsTheModelOnceTheOldOneHasShrunk) {
  PlayerScene scene;
  scene.ShowWeapon();
  scene.player->power = 2.0f;
  // A gain that exactly meets the threshold counts as covering it.
  scene.player->AddXp(10.0f);
  scene.world.StepSeconds(kBarSeconds);
  ASSERT_EQ(scene.player->weaponLevel, 1);
  EXPECT_TRUE(scene.models[1]->IsActiveSelf());
  EXPECT_EQ(scene.player->currentWeapon.Get(), scene.models[1]);
  EXPECT_EQ(scene.player->currentWeaponCircle.Get(), scene.models[1]->FindChild("Ring"));
  EXPECT_EQ(scene.player->weaponPower->text, "3");
  EXPECT_EQ(scene.ShownRings(1), 3);
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "icon 1");
  EXPECT_EQ(scene.player->imageTargetWeapon->sprite, "icon 2");

  // Brings the total to one second, enough for the shrink and the grow. The old model is switched
  // off by then, and the new one stands at the fixture's half scale.
  scene.world.StepSeconds(0.85f);
  EXPECT_FALSE(scene.models[0]->IsActiveSelf());
  EXPECT_EQ(scene.models[1]->transform.LocalScale(), platform::Vec3(0.5f));
}

// Rings drop the fraction while the label rounds: a power of 2.7 gives 3.7, so 3 rings and the
// label 4.
struct RingCase {
  std::string name;
  float power;
  int rings;
  std::string label;  // the nearest whole number of power + 1
};

class Rings : public ::testing::TestWithParam<RingCase> {};

TEST_P(Rings, PowerPlusOneRingsAtMostNineBesideItsLabel) {
  PlayerScene scene;
  scene.player->power = GetParam().power;
  scene.ShowWeapon();
  EXPECT_EQ(scene.ShownRings(0), GetParam().rings);
  EXPECT_EQ(scene.player->weaponPower->text, GetParam().label);
}

// Just below 8, power + 1 is 9 in float: the label and the rings read that one number.
INSTANTIATE_TEST_SUITE_P(Powers, Rings,
                         ::testing::Values(RingCase{"Zero", 0.0f, 1, "1"},
                                           RingCase{"TwoPointSeven", 2.7f, 3, "4"},
                                           RingCase{"JustBelowEight", 7.9999995f, 9, "9"},
                                           RingCase{"EightPointFive", 8.5f, 9, "10"},
                                           RingCase{"Twenty", 20.0f, 9, "21"}),
                         [](const auto& test) { return test.param.name; });

TEST(WeaponCirlceAnimation, NeverHidesARingAndLevelsAboveFourUseTheLastStack) {
  PlayerScene scene;
  scene.player->power = 4.0f;
  scene.ShowWeapon();
  // Lower power asks for 2 rings, but the 5 already shown stay, because the animation only
  // switches rings on.
  scene.player->power = 1.0f;
  scene.player->WeaponCirlceAnimation();
  EXPECT_EQ(scene.ShownRings(0), 5);
  scene.player->weaponLevel = 7;
  scene.player->WeaponCirlceAnimation();
  EXPECT_EQ(scene.ShownRings(4), 2);
}

struct IconCase {
  std::string name;
  int level;
  std::string current;
  std::string next;
};

class Icons : public ::testing::TestWithParam<IconCase> {};

TEST_P(Icons, TheNextWeaponIconStopsAtIconFour) {
  PlayerScene scene;
  scene.player->weaponLevel = GetParam().level;
  scene.ShowWeapon();
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, GetParam().current);
  EXPECT_EQ(scene.player->imageTargetWeapon->sprite, GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Levels, Icons,
                         ::testing::Values(IconCase{"Zero", 0, "icon 0", "icon 1"},
                                           IconCase{"Three", 3, "icon 3", "icon 4"},
                                           IconCase{"Four", 4, "icon 4", "icon 4"}),
                         [](const auto& test) { return test.param.name; });

TEST(AddXp, StoreCensoredAddsNothingAndShowsNoModel) {
  PlayerScene scene;
  // Set before ShowWeapon(), so the first attempt to show a model already meets the censor flag.
  scene.world.Remote().Set("StoreCensor", "true");
  scene.ShowWeapon();
  scene.player->currentXP = 8.0f;
  scene.player->AddXp(25.0f);
  scene.player->TurnOnWeapon();
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 8.0f);
  EXPECT_EQ(scene.player->weaponLevel, 0);
  EXPECT_FALSE(scene.player->currentWeapon.IsHeld());
  EXPECT_FLOAT_EQ(Fill(scene), 0.0f);
}

TEST(AddXp, TheLastWeaponStaysWithAFullBar) {
  PlayerScene scene;
  scene.player->weaponLevel = 3;
  scene.player->playerLevel = 3;
  scene.ShowWeapon();
  // 200 - 40 leaves 160 at level 4. That is beyond the last threshold of 50, so the bar stays full
  // and the XP is kept without being spent.
  scene.player->AddXp(200.0f);
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_EQ(scene.player->weaponLevel, 4);
  EXPECT_EQ(scene.player->playerLevel, 4);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 160.0f);
  EXPECT_FLOAT_EQ(Fill(scene), 1.0f);
  EXPECT_EQ(scene.player->currentWeapon.Get(), scene.models[4]);
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "icon 4");

  scene.player->AddXp(100.0f);
  scene.world.StepSeconds(kSwapSeconds);
  EXPECT_EQ(scene.player->weaponLevel, 4);
  EXPECT_FLOAT_EQ(Fill(scene), 1.0f);
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
}

struct ThresholdCase {
  std::string name;
  std::vector<float> table;
};

// A first threshold of zero or less, or a missing one, counts as out of reach and not as already
// covered. XP still adds up to 3 * 5 = 15, and three checks must produce a single warning.
class UnreachableThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(UnreachableThreshold, NoLevelUpAFullBarAndOneWarning) {
  PlayerScene scene;
  scene.data->weaponTargetXP = GetParam().table;
  scene.ShowWeapon();
  for (int i = 0; i < 3; ++i) {
    scene.player->AddXp(5.0f);
    scene.world.StepSeconds(kBarSeconds);
  }
  EXPECT_EQ(scene.player->weaponLevel, 0);
  EXPECT_FLOAT_EQ(scene.player->currentXP, 15.0f);
  EXPECT_FLOAT_EQ(Fill(scene), 1.0f);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "weaponTargetXP"), 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, UnreachableThreshold,
                         ::testing::Values(ThresholdCase{"Zero", {0.0f, 20.0f}},
                                           ThresholdCase{"Negative", {-5.0f, 20.0f}},
                                           ThresholdCase{"Missing", {}}),
                         [](const auto& test) { return test.param.name; });

TEST(WeaponProgression, ShortTablesAndStacksAreSkippedWithAWarning) {
  PlayerScene scene;
  scene.data->weaponsIcon = {"icon 0"};
  // The icon table has one entry and the stack two rings, while a power of 5 asks for six. What
  // exists is shown, and each gap gives one warning.
  scene.player->weapon_0_CircleStack.resize(2);
  scene.player->power = 5.0f;
  scene.ShowWeapon();
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "icon 0");
  EXPECT_EQ(scene.player->imageTargetWeapon->sprite, "");
  EXPECT_EQ(scene.ShownRings(0), 2);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "weaponsIcon has no entry 1"), 1);
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "holds 2 rings; 6 are asked for"), 1);

  scene.player->weaponLevel = 9;
  scene.player->TurnOnWeapon();
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "the weapon models has no entry 9"), 1);
  // Levels above four fall back to the last ring stack, but a negative level has none and only
  // warns.
  scene.player->weaponLevel = -1;
  scene.player->WeaponCirlceAnimation();
  EXPECT_EQ(scene.Logged(LogLevel::Warning, "weapon level -1 has no ring stack"), 1);
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Korvane::PlayerController

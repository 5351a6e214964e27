/*
 * Drives the Idle state through RunScene, which installs it as the first state, and checks what it
 * sets up and when it gives way to Move. Preferences, the remote StoreCensor value and the
 * player's own fields are filled in before Start(), and the set-up is read straight after it. Only
 * the phase test steps the world, since the handover takes a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/PreferenceKeys.h"
#include "tests/run_states/RunFixture.h"

namespace Korvane::PlayerController {
namespace {

using Main::GameStates;
using testing::RunScene;

struct PhaseCase {
  std::string name;
  GameStates phase;
  std::string state;
};

class IdlePhase : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(IdlePhase, AnyPhaseButPreGameStartsTheRun) {
  RunScene scene;
  scene.Start();
  // Written to the field directly instead of through GameState(), so Idle has to notice the phase
  // by itself within the single Step().
  scene.data->gameState = GetParam().phase;
  scene.world.Step();
  EXPECT_EQ(scene.player->StateName(), GetParam().state);
}

INSTANTIATE_TEST_SUITE_P(Phases, IdlePhase,
                         ::testing::Values(PhaseCase{"PreGame", GameStates::PreGame, "Idle"},
                                           PhaseCase{"Tutorial", GameStates::Tutorial, "Move"},
                                           PhaseCase{"OnGame", GameStates::OnGame, "Move"},
                                           PhaseCase{"Win", GameStates::Win, "Move"},
                                           PhaseCase{"Fail", GameStates::Fail, "Move"}),
                         [](const auto& test) { return test.param.name; });

TEST(Idle, StartShowsTheWeaponItsIconsAndTheBestRowAndLoadsTheUpgrades) {
  RunScene scene;
  scene.world.Preferences().SetInt(Main::PreferenceKeys::kHighScore, 4);
  scene.world.Preferences().SetFloat("FIRE RATE", 0.35f);
  scene.world.Preferences().SetFloat("FIRE RANGE", 2.0f);
  // The level is the index into `models`: model 2 is shown and its own ring and label are picked,
  // while the target icon is that of the next level, 3.
  scene.player->weaponLevel = 2;
  scene.player->power = 1.0f;
  scene.player->minSwipeClamp = -1.5f;
  scene.player->maxSwipeClamp = 1.5f;
  scene.Start();

  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(scene.models[level]->IsActiveSelf(), level == 2) << level;
  }
  EXPECT_EQ(scene.player->currentWeapon.Get(), scene.models[2]);
  EXPECT_EQ(scene.player->currentWeaponCircle.Get(), scene.models[2]->FindChild("Ring"));
  EXPECT_EQ(scene.player->weaponPower->text, "2");
  EXPECT_EQ(&scene.player->weaponPower->Owner(), scene.models[2]->FindChild("LabelHolder/Power"));
  EXPECT_EQ(scene.ShownRings(2), 2);
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "icon 2");
  EXPECT_EQ(scene.player->imageTargetWeapon->sprite, "icon 3");
  EXPECT_FLOAT_EQ(scene.player->highScore, 4.0f);
  EXPECT_FALSE(scene.animator->Owner().IsActiveSelf());
  EXPECT_FLOAT_EQ(scene.player->fireRate, 0.35f);
  EXPECT_FLOAT_EQ(scene.player->fireRange, 2.0f);
  // The bounds the player has at the start are copied here, for Move to put back later.
  EXPECT_FLOAT_EQ(scene.player->initMinSwipeClamp, -1.5f);
  EXPECT_FLOAT_EQ(scene.player->initMaxSwipeClamp, 1.5f);
  EXPECT_EQ(scene.world.Log().Count(platform::LogLevel::Warning), 0u);
  EXPECT_EQ(scene.world.Log().Count(platform::LogLevel::Error), 0u);
}

TEST(Idle, StoreCensoredShowsTheCharacterNoWeaponAndKeepsTheSceneBestRow) {
  RunScene scene;
  scene.world.Remote().Set("StoreCensor", "true");
  scene.world.Preferences().SetInt(Main::PreferenceKeys::kHighScore, 4);
  scene.world.Preferences().SetFloat("FIRE RATE", 0.35f);
  // A scene value of 1 against a stored 4 tells the two apart: the censored start keeps the 1, yet
  // still loads the stored fire rate.
  scene.player->highScore = 1.0f;
  // Hidden beforehand, so the check after Start() proves that the character was switched on.
  scene.animator->Owner().SetActive(false);
  scene.Start();

  EXPECT_TRUE(scene.animator->Owner().IsActiveSelf());
  EXPECT_FALSE(scene.player->currentWeapon.IsHeld());
  EXPECT_EQ(scene.player->imageCurrentWeapon->sprite, "");
  EXPECT_FLOAT_EQ(scene.player->highScore, 1.0f);
  EXPECT_FLOAT_EQ(scene.player->fireRate, 0.35f);
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(scene.ShownRings(level), 0);
  }
}

}  // namespace
}  // namespace Korvane::PlayerController

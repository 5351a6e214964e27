#include <gtest/gtest.h>

#include <string>

#include "combat/WeaponController.h"
#include "tests/combat/CombatScene.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController::testing {
namespace {

constexpr float kBarSeconds = 0.15f;
constexpr float kGrowSeconds = 0.85f;

// The runner's world with a weapon on the runner, firing the small shot of the combat tests from
// the first model's muzzle; `held` says whether the runner holds it in weaponCO.
struct ArmedScene : PlayerScene {
  Korvane::testing::ShotTemplates shots;
  WeaponController* weapon = nullptr;

  explicit ArmedScene(bool held)
      : PlayerScene(1.0f / 60.0f,
                    [](SceneObject& runner) { runner.AddComponent<WeaponController>(); }) {
    weapon = Runner().FindComponent<WeaponController>();
    weapon->projectile = shots.projectile;
    weapon->projectileSpawnPoint = models[0]->FindChild("Muzzle");
    weapon->currentGunGo = *models[0];
    if (held) {
      player->weaponCO = weapon;
    }
    ShowWeapon();
    weapon->EnableFire();
  }
};

struct HandOverCase {
  std::string name;
  bool held;
  bool firesWhileGrowing;
  std::string muzzleAfter;  // the model whose muzzle the shots leave from once it has grown
};

class WeaponModels : public ::testing::TestWithParam<HandOverCase> {};

// The weapon the runner holds stops while a level-up swaps the model, and fires again from the
// new model's muzzle once it has grown; a weapon it does not hold takes no part.
TEST_P(WeaponModels, FollowTheLevelUpOfTheWeaponTheRunnerHolds) {
  const HandOverCase& c = GetParam();
  ArmedScene scene(c.held);
  scene.player->AddXp(10.0f);
  scene.world.StepSeconds(kBarSeconds);
  ASSERT_EQ(scene.player->weaponLevel, 1);
  EXPECT_EQ(scene.weapon->playerIsCanFire, c.firesWhileGrowing);
  scene.world.StepSeconds(kGrowSeconds);
  EXPECT_TRUE(scene.weapon->playerIsCanFire);
  EXPECT_EQ(scene.weapon->projectileSpawnPoint->Parent()->name, c.muzzleAfter);
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponModels,
                         ::testing::Values(HandOverCase{"Held", true, false, "Weapon 1"},
                                           HandOverCase{"NotHeld", false, true, "Weapon 0"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::PlayerController::testing

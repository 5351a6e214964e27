#include <gtest/gtest.h>

#include "economy/FinishCapsule.h"
#include "tests/combat/CombatScene.h"

namespace Korvane::testing {
namespace {

constexpr platform::Vec3 kCapsuleAhead{0.0f, 0.0f, 2.0f};
constexpr int kHalfSecond = 32;

// A shot scores on a capsule once: the capsule loses power + 1 hit points, the shot is spent.
TEST(CapsuleShot, LowersTheHitPointsByPowerPlusOneAndIsSpent) {
  CombatScene scene;
  scene.Build();
  scene.player->power = 2.0f;
  auto& capsule = scene.AddScoringTarget<FinishCapsule>(kCapsuleAhead);
  capsule.totalHp = capsule.currentHp = 100.0f;
  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(kHalfSecond);
  EXPECT_EQ(capsule.currentHp, 97.0f);
  EXPECT_EQ(shot.Owner().tag, ProjectileController::kSpentTag);
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Korvane::testing

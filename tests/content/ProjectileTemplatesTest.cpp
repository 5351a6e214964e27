/*
 * Checks the projectile templates by putting them to use in a combat scene: shots are fired at a
 * target, the blast effect goes through the object pool twice, and the money text is copied into
 * the world. The shot test runs once for each ShotCase.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/PooledParticle.h"
#include "content/Layers.h"
#include "content/ProjectileTemplates.h"
#include "economy/FinishCapsule.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "tests/combat/CombatScene.h"

namespace Korvane::Content {
namespace {

using testing::CombatScene;

struct ShotCase {
  std::string name;
  // A pointer to member, so each case names a template field while the test builds its own set of
  // templates to read it from.
  platform::TemplateRef ProjectileTemplates::*shot;
  std::size_t pieces;
};

class ShotTemplate : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ShotTemplate, FliesOnTheProjectileLayerIntoATriggerAhead) {
  CombatScene scene;
  scene.Build();
  scene.player->power = 4.0f;
  auto& capsule = scene.AddScoringTarget<FinishCapsule>({0.0f, 0.0f, 6.0f});
  capsule.totalHp = capsule.currentHp = 100.0f;
  const ProjectileTemplates templates = MakeProjectileTemplates();
  // The call and the member access bind before the .* operator, so this reads the field chosen by
  // the case out of templates.
  const platform::TemplateRef& shot = templates.*GetParam().shot;

  ProjectileController& controller = scene.Fire(shot, {0.0f, 0.0f, 0.0f});
  platform::SceneObject& object = controller.Owner();
  EXPECT_EQ(object.Layer(), kProjectileLayer);
  ASSERT_NE(controller.boxCollider.Get(), nullptr);
  EXPECT_TRUE(controller.boxCollider->IsTrigger());
  EXPECT_FALSE(controller.projectileRB->UsesGravity());
  EXPECT_EQ(controller.circlePieces.size(), GetParam().pieces);
  EXPECT_GT(controller.moveSpeed, 5.0f);

  scene.world.Step(64);
  // With power 4 a single hit takes 5 from 100. A shot that missed would leave 100, and one that
  // struck twice would leave less than 95.
  EXPECT_EQ(capsule.currentHp, 95.0f);
  EXPECT_FALSE(object.IsActiveSelf());
}

// The last argument names each run after its case, such as Plain, so a failure shows which shot
// broke.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotTemplate,
    ::testing::Values(ShotCase{"Plain", &ProjectileTemplates::projectile, 0},
                      ShotCase{"Tunnel", &ProjectileTemplates::tunnelProjectile, 0},
                      ShotCase{"RunnerCircle", &ProjectileTemplates::runnerCircleProjectile,
                               ProjectileController::kPieceCount}),
    [](const auto& test) { return test.param.name; });

TEST(ProjectileTemplates, TheDollarBlastPlaysWhenSpawnedAndComesBackForTheNextBurst) {
  CombatScene scene;
  scene.Build();
  const ProjectileTemplates templates = MakeProjectileTemplates();
  const platform::TemplateRef& blast = templates.dollarBlastParticle;

  platform::SceneObject& first = scene.pool->Spawn(blast, {}, platform::kIdentityRotation);
  auto* effect = first.FindComponent<platform::ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->IsPlaying());
  scene.world.Step(2);
  EXPECT_FALSE(effect->Particles().empty());
  scene.world.Step(128);
  // Nothing in the test hands the blast back, so one idle object means it returned to the pool by
  // itself after playing.
  EXPECT_EQ(scene.pool->Counts(blast).idle, 1);

  platform::SceneObject& second = scene.pool->Spawn(blast, {}, platform::kIdentityRotation);
  // The second spawn must reuse the same object, which leaves the created count at 1.
  EXPECT_EQ(&second, &first);
  EXPECT_EQ(scene.pool->Counts(blast).created, 1);
}

TEST(ProjectileTemplates, TheMoneyTextIsALabelWithAnImageAsItsFirstChild) {
  CombatScene scene;
  scene.Build();
  // The templates are a temporary that lasts until the end of this statement, long enough for the
  // copy to be made.
  platform::SceneObject& text = scene.world.Copy(*MakeProjectileTemplates().text_Money);

  EXPECT_NE(text.FindComponent<platform::TextLabel>(), nullptr);
  ASSERT_GT(text.transform.ChildCount(), 0u);
  EXPECT_NE(text.transform.Child(0).Owner().FindComponent<platform::UiImage>(), nullptr);
}

}  // namespace
}  // namespace Korvane::Content

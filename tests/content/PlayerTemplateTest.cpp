/*
 * Builds the runner and its projectile templates in a small test world, then checks both the built
 * object tree and how it behaves once a run starts. Each test makes its own RigScene, so no state
 * passes between them. The structural tests read the rig straight after building, without stepping
 * the world. The last two step one frame, switch the game state to OnGame and run for a second
 * before looking at the results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "content/Layers.h"
#include "content/PlayerTemplate.h"
#include "level_objects/Money.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::Content {
namespace {

using platform::SceneObject;
using PlayerController::testing::RunnerWorld;

// The runner world with the content runner and the real projectile templates.
struct RigScene : RunnerWorld {
  // Initialised before the constructor body runs, so BuildPlayer receives finished templates. The
  // scene keeps them so that tests can check the rig refers to these same templates.
  ProjectileTemplates projectiles = MakeProjectileTemplates();
  PlayerRig rig;

  RigScene() : RunnerWorld(1.0f / 60.0f) {
    // The build scope stays open until the constructor returns, so the whole rig is assembled
    // inside it.
    platform::World::BuildScope scope(world);
    rig = BuildPlayer(world, projectiles);
  }
  PlayerController::PlayerControllerSM& Player() { return *rig.controller; }
};

// What tells the tiers apart at a glance: how many parts make the gun, the frame's colour
// and how bulky the gun is (the summed boxes of its parts' scales).
std::tuple<int, float, float> Look(const SceneObject& model) {
  // The model must have a Body child holding a Frame with a mesh renderer, since these are used
  // without a null check.
  const SceneObject* body = model.FindChild("Body");
  int parts = 0;
  float bulk = 0.0f;
  // Only direct children of the body count as parts. A part scaled 0.5, 0.2, 1 adds 0.1 to the
  // bulk, and the absolute value keeps a mirrored part from subtracting.
  for (const platform::Transform* part : body->transform.Children()) {
    const platform::Vec3 scale = part->LocalScale();
    parts += 1;
    bulk += std::abs(scale.x * scale.y * scale.z);
  }
  const SceneObject* frame = body->FindChild("Frame");
  const auto* renderer = frame->FindComponent<platform::MeshRenderer>();
  // The frame's colour is reduced to red plus blue, so two frames that differ only in green give
  // the same middle value.
  return {parts,
          renderer->SharedMaterial(0)->MainColor().r + renderer->SharedMaterial(0)->MainColor().b,
          bulk};
}

TEST(PlayerTemplate, TheRunnerIsAKinematicTriggerOnThePlayerLayer) {
  RigScene scene;
  SceneObject& runner = *scene.rig.runner;
  EXPECT_EQ(runner.tag, "Player");
  EXPECT_EQ(runner.Layer(), kPlayerLayer);
  // Asserted rather than expected, because the next line dereferences the result.
  ASSERT_NE(runner.FindComponent<platform::RigidBody>(), nullptr);
  EXPECT_TRUE(runner.FindComponent<platform::RigidBody>()->IsKinematic());
  ASSERT_NE(runner.FindComponent<platform::BoxCollider>(), nullptr);
  EXPECT_TRUE(runner.FindComponent<platform::BoxCollider>()->IsTrigger());
  EXPECT_EQ(scene.Player().weaponCO.Get(), scene.rig.weapon.Get());
  EXPECT_EQ(scene.rig.weapon->projectile, scene.projectiles.projectile);
  EXPECT_EQ(scene.Player().text_Money, scene.projectiles.text_Money);
  EXPECT_EQ(scene.Player().allCameras.size(), 3u);
  EXPECT_TRUE(scene.rig.mainCamera->IsActiveSelf());
  EXPECT_FALSE(scene.rig.finishCamera->IsActiveSelf());
  EXPECT_LT(scene.Player().minSwipeClamp, scene.Player().maxSwipeClamp);
}

TEST(PlayerTemplate, FiveDistinctWeaponsEachWithLabelRingMuzzleAndNineRings) {
  RigScene scene;
  ASSERT_EQ(scene.Player().weapons.size(), 5u);
  // The ring stacks are separate fields of the controller. They are gathered in weapon order so
  // that one index picks a weapon and its own stack.
  const std::array stacks{
      &scene.Player().weapon_0_CircleStack, &scene.Player().weapon_1_CircleStack,
      &scene.Player().weapon_2_CircleStack, &scene.Player().weapon_3_CircleStack,
      &scene.Player().weapon_4_CircleStack};
  // Equal looks collapse into one entry, so five entries at the end mean no two weapons share part
  // count, colour sum and bulk all at once.
  std::set<std::tuple<int, float, float>> looks;
  for (std::size_t level = 0; level < 5; ++level) {
    SceneObject& model = *scene.Player().weapons[level];
    // Guards the fixed indices below, the highest of which is 3.
    ASSERT_GE(model.transform.ChildCount(), 4u) << model.name;
    const platform::Transform& holder = model.transform.Child(0);
    ASSERT_GE(holder.ChildCount(), 1u);
    EXPECT_NE(holder.Child(0).Owner().FindComponent<platform::TextLabel>(), nullptr);
    EXPECT_EQ(model.transform.Child(3).Owner().name, "Muzzle");
    EXPECT_EQ(stacks[level]->size(), 9u);
    looks.insert(Look(model));
  }
  EXPECT_EQ(looks.size(), 5u);
}

// The tiers climb from a pistol to a rocket launcher: each bulkier than the one before, each
// with a barrel where the shots leave and a colour of its own.
TEST(PlayerTemplate, EachTierIsBulkierWithABarrelInAColourOfItsOwn) {
  RigScene scene;
  std::set<std::tuple<float, float, float>> colours;
  // Starting from zero also requires the first weapon to have some bulk. Each later one must be
  // strictly larger, so a tie fails.
  float bulk = 0.0f;
  for (const auto& weapon : scene.Player().weapons) {
    const float tierBulk = std::get<2>(Look(*weapon));
    EXPECT_GT(tierBulk, bulk) << weapon->name;
    bulk = tierBulk;
    EXPECT_NE(weapon->FindChild("Body")->FindChild("Barrel 0"), nullptr) << weapon->name;
    const platform::Color colour = weapon->FindChild("Body")
                                       ->FindChild("Frame")
                                       ->FindComponent<platform::MeshRenderer>()
                                       ->SharedMaterial(0)
                                       ->MainColor();
    // All three channels are compared here, so unlike in Look a difference in green alone counts
    // as a colour of its own.
    colours.insert({colour.r, colour.g, colour.b});
  }
  EXPECT_EQ(colours.size(), scene.Player().weapons.size());
}

// The controller finds a model's parts by these indices, so the template must build them there.
TEST(PlayerTemplate, EveryWeaponModelHasItsPartsWhereTheControllerLooks) {
  using PlayerController::WeaponModelChild;
  RigScene scene;
  for (const auto& weapon : scene.Player().weapons) {
    const platform::Transform& model = weapon->transform;
    EXPECT_EQ(model.Child(WeaponModelChild::kLabelHolder).Owner().name, "Power Label");
    EXPECT_NE(model.Child(WeaponModelChild::kLabelHolder)
                  .Child(0)
                  .Owner()
                  .FindComponent<platform::TextLabel>(),
              nullptr);
    EXPECT_EQ(model.Child(WeaponModelChild::kRing).Owner().name, "Ring");
    EXPECT_EQ(model.Child(WeaponModelChild::kBody).Owner().name, "Body");
    EXPECT_EQ(model.Child(WeaponModelChild::kMuzzle).Owner().name, "Muzzle");
    EXPECT_EQ(model.Child(WeaponModelChild::kRingStack).Owner().name, "Rings");
  }
}

TEST(PlayerTemplate, ARunShowsTheFirstWeaponFiresAndTheFollowCameraLooksDownTheTrack) {
  RigScene scene;
  scene.world.Step();
  EXPECT_EQ(scene.Player().StateName(), "Idle");
  // The runner is still Idle after the first frame. This change of state is what sets it moving
  // and firing.
  scene.data->GameState(Main::GameStates::OnGame);
  scene.world.StepSeconds(1.0f);
  EXPECT_EQ(scene.Player().StateName(), "Move");
  EXPECT_TRUE(scene.Player().weapons[0]->IsActiveSelf());
  EXPECT_FALSE(scene.Player().weapons[1]->IsActiveSelf());
  EXPECT_EQ(scene.Player().weaponPower->text, "1");
  // At least one shot taken from the pool must still be in flight after the second of running.
  EXPECT_GE(
      scene.world.FindService<platform::ObjectPool>()->Counts(scene.projectiles.projectile).out, 1);
  const platform::Vec3 runner = scene.rig.runner->transform.Position();
  // One second of running brings the runner to about z 3, with 0.1 of slack.
  EXPECT_NEAR(runner.z, 3.0f, 0.1f);
  const platform::Vec3 view = scene.camera->Owner().transform.Position();
  EXPECT_GT(view.y, runner.y + 2.0f);
  EXPECT_LT(view.z, runner.z);
  // The camera sits behind and above the runner, and the runner's projected y must fall between 0
  // and half the screen height.
  const platform::Vec3 onScreen = scene.camera->WorldToScreen(runner);
  EXPECT_GT(onScreen.z, 0.0f);
  EXPECT_GT(onScreen.y, 0.0f);
  EXPECT_LT(onScreen.y, RunnerWorld::kScreen.y * 0.5f);
  EXPECT_EQ(scene.world.Log().Count(platform::LogLevel::Error), 0u);
}

TEST(PlayerTemplate, TheRunnersTriggerPicksUpMoneyOnTheTrack) {
  RigScene scene;
  SceneObject& coin = scene.world.CreateObject("Coin");
  coin.tag = "Money";
  coin.SetLayer(kTrackLayer);
  // The coin lies on the runner's straight path. At about 3 units a second the runner reaches z 2
  // after roughly two thirds of a second, well within the one-second run.
  coin.transform.SetPosition({0.0f, 0.5f, 2.0f});
  coin.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.size = {0.6f, 0.6f, 0.2f}, .trigger = true});
  coin.AddComponent<Money>().moneyCount = 5.0f;
  scene.world.Step();
  scene.data->GameState(Main::GameStates::OnGame);
  scene.world.StepSeconds(1.0f);
  // The coin's whole worth is credited once: a second pickup of the same coin would give 10.
  EXPECT_EQ(scene.data->money, 5);
  EXPECT_FALSE(coin.IsActiveSelf());
}

}  // namespace
}  // namespace Korvane::Content

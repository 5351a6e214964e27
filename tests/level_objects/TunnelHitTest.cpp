/*
 * Fires single shots at tunnels and collectables in a combat scene and checks what the target
 * does, how often kSoft is played and whether the shot is spent. Each test builds the scene, adds
 * its target straight ahead, fires once and runs the same number of steps, so the effects come
 * from the shot's flight and not from direct calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "level_objects/CollectableParts.h"
#include "level_objects/NarrowTunnel.h"
#include "level_objects/WideTunnel.h"
#include "tests/combat/CombatScene.h"

namespace Korvane::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr Vec3 kTargetAhead{0.0f, 0.0f, 2.0f};
// Enough steps for a shot to cross the 2 units to its target, so a row that expects no effect has
// still given the shot time to arrive.
constexpr int kHalfSecond = 32;

// A wide tunnel whose "Tunnel" collider sits on a child, as the shots meet it.
WideTunnel& AddWideTunnel(CombatScene& scene) {
  SceneObject& root = scene.world.CreateObject("WideTunnel");
  root.transform.SetPosition(kTargetAhead);
  auto& tunnel = root.AddComponent<WideTunnel>();
  // The tunnel component is on the root and not on the wall, so a hit has to find it through the
  // wall's parent.
  scene.AddTarget("Wall", kTargetAhead, "Tunnel").transform.SetParent(&root.transform);
  return tunnel;
}

// A collectable of two ring pieces on its own collider.
CollectableParts& AddCollectable(CombatScene& scene, Vec3 at) {
  SceneObject& target = scene.AddTarget("Collectable", at);
  auto& stack = target.AddComponent<CollectableParts>();
  for (int i = 0; i < 2; ++i) {
    stack.collectablePartList.emplace_back(scene.world.CreateObject("Piece", &target));
  }
  return stack;
}

struct FeedCase {
  std::string name;
  std::string state;
  float power;
  int pieces;
  int softPlays;
  bool flightEnds;
};

class WideTunnelShot : public ::testing::TestWithParam<FeedCase> {};

TEST_P(WideTunnelShot, FeedsTheTunnelPowerPlusOneOnlyWhileTheRunnerRuns) {
  const FeedCase& c = GetParam();
  CombatScene scene;
  scene.Build();
  scene.SetState(c.state);
  scene.player->power = c.power;
  WideTunnel& tunnel = AddWideTunnel(scene);
  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(kHalfSecond);
  EXPECT_EQ(tunnel.pieceCounter, c.pieces);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), c.softPlays);
  EXPECT_EQ(!shot.Owner().IsActiveSelf(), c.flightEnds);
}

// The pieces are the power plus one with the fraction dropped: 2 gives 3, and 1.7 gives 2 where
// rounding would give 3. While circling, the same shot feeds nothing, plays nothing and stays
// active.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideTunnelShot,
    ::testing::Values(FeedCase{"WhileRunning", "Move", 2.0f, 3, 1, true},
                      FeedCase{"FractionalPowerIsTruncated", "Move", 1.7f, 2, 1, true},
                      FeedCase{"WhileCirclingItFliesOn", "CircularMovement", 2.0f, 0, 0, false}),
    [](const auto& test) { return test.param.name; });

// A narrow tunnel of three hidden pieces: each shot that reaches its wall while the runner runs
// shows one more.
TEST(NarrowTunnelShot, ShowsOnePieceMorePerShot) {
  CombatScene scene;
  scene.Build();
  NarrowTunnel& tunnel = scene.AddTunnel<NarrowTunnel>(kTargetAhead);
  // The pieces are added before the next step, so the tunnel has all three when the shot arrives.
  // No state is set here: the hit counts in the one that Build leaves.
  for (int i = 0; i < 3; ++i) {
    tunnel.tunnelPiece.emplace_back(scene.world.CreateObject("Piece", &tunnel.Owner()));
  }
  ProjectileController& shot = scene.Fire(scene.templates.projectile);
  scene.world.Step(kHalfSecond);
  EXPECT_EQ(tunnel.totalNumber, 1);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 1);
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

TEST(CollectableShot, KnocksOffOnePieceAndIsSpent) {
  CombatScene scene;
  scene.Build();
  scene.SetState("CircularMovement");
  SceneObject& tunnel = scene.world.CreateObject("WideTunnel");
  scene.player->wildTunnel = tunnel.AddComponent<WideTunnel>();
  CollectableParts& stack = AddCollectable(scene, kTargetAhead);
  ProjectileController& shot = scene.Fire(scene.templates.tunnelProjectile);
  scene.world.Step(kHalfSecond);
  EXPECT_EQ(stack.collectablePartList.size(), 1u);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 1);
  // Being spent shows in two ways: the shot's tag is Untagged and its object is inactive.
  EXPECT_EQ(shot.Owner().tag, "Untagged");
  EXPECT_FALSE(shot.Owner().IsActiveSelf());
}

// A collectable and another scoring target (a capsule, say) met in the same physics step: the
// first contact scores, the spent shot nothing more.
TEST(CollectableShot, ScoresOncePerStepWithAnotherScoringTarget) {
  CombatScene scene;
  scene.Build();
  SceneObject& tunnel = scene.world.CreateObject("WideTunnel");
  scene.player->wildTunnel = tunnel.AddComponent<WideTunnel>();
  CollectableParts& stack = AddCollectable(scene, kTargetAhead);
  ScoringStandIn& other = scene.AddScoringTarget(kTargetAhead);
  scene.Fire(scene.templates.projectile);
  scene.world.Step(kHalfSecond);
  // The test does not depend on which contact comes first, so the two scores are summed: either
  // one piece is gone, 2 - 1, or the other target has one hit. A shot that scored on both would
  // give 2.
  const int knocked = 2 - static_cast<int>(stack.collectablePartList.size());
  EXPECT_EQ(knocked + other.hits, 1);
  EXPECT_EQ(scene.Played(CombatScene::kSoft), 1);
}

}  // namespace
}  // namespace Korvane::testing

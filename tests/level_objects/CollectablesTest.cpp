/*
 * Checks the pieces a runner collects in a tunnel: a stack that gives up one piece per hit, a
 * ground segment that settles on a surface, and a group that opens and swings its parent. Scenes
 * are put together inside a BuildScope, which closes before the first step. After that the tests
 * call a component's method and advance the world by short times, because most effects are
 * movements or routines spread over several frames. The times are chosen to fall just before or
 * after a change, so altering a duration in the components shifts what these checks see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level_objects/TunnelScene.h"

namespace Korvane {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Vec3;
using testing::TunnelWorld;

constexpr Vec3 kTunnelPlace{2.0f, 0.0f, 0.0f};
constexpr Vec3 kGatePlace{2.0f, 1.5f, 2.0f};
constexpr float kPieceSpacing = 0.3f;

// An angle read back from a rotation, in -180 .. 180.
float Signed(float degrees) {
  // Expects an angle from 0 to 360. 350 becomes -10, so a rotation a hair below 0 compares as near
  // 0 and not as near 360.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// A stack of three ring pieces at the origin (0.3 apart along z) and a tunnel at x 2 whose
// finish gate stands 2 ahead, 1.5 up; the runner is inside the tunnel.
struct StackScene : TunnelWorld {
  WideTunnel* tunnel = nullptr;
  CollectableParts* stack = nullptr;
  std::vector<SceneObject*> pieces;

  StackScene() {
    {
      // The braces end the scope before the step further down, so the objects are complete, with
      // their lists and references filled, when the world first advances.
      platform::World::BuildScope scope(world);
      SceneObject& root = world.CreateObject("WideTunnel");
      root.transform.SetPosition(kTunnelPlace);
      tunnel = &root.AddComponent<WideTunnel>();
      SceneObject& gate = world.CreateObject("Gate");
      gate.transform.SetPosition(kGatePlace);
      tunnel->finishGate = gate;
      SceneObject& collectable = world.CreateObject("Collectable");
      stack = &collectable.AddComponent<CollectableParts>();
      for (int i = 0; i < 3; ++i) {
        SceneObject& piece = world.CreateObject("Piece " + std::to_string(i), &collectable);
        piece.transform.SetLocalPosition({0.0f, 0.0f, kPieceSpacing * static_cast<float>(i)});
        // Tilted on purpose, so that the tests can see a piece turn upright both on its way to the
        // gate and when it closes up.
        piece.transform.SetLocalEuler({0.0f, 0.0f, 30.0f});
        stack->collectablePartList.emplace_back(piece);
        pieces.push_back(&piece);
      }
    }
    // A hit has an effect only while the player refers to a tunnel, so clearing this reference is
    // how the tests let the runner leave.
    player->wildTunnel = tunnel;
    world.Step();
  }
};

TEST(CollectableParts, ThreeHitsSendThreePiecesToTheGateForOneXpEach) {
  StackScene scene;
  for (int hit = 0; hit < 3; ++hit) {
    scene.stack->HitPart();
    // The front piece leaves its parent within the call. It has to be free by the third hit, when
    // the stack object itself is switched off, or it would be hidden in mid-flight.
    EXPECT_EQ(scene.pieces[static_cast<std::size_t>(hit)]->Parent(), nullptr);
    EXPECT_EQ(scene.stack->Owner().IsActiveSelf(), hit < 2) << "after hit " << hit;
    scene.world.StepSeconds(0.1f);
  }
  EXPECT_TRUE(scene.stack->collectablePartList.empty());
  // The first piece has slid to the tunnel's x and turned upright; none has arrived yet.
  scene.world.StepSeconds(0.35f);
  EXPECT_NEAR(scene.pieces[0]->transform.Position().x, kTunnelPlace.x, 1e-4f);
  EXPECT_NEAR(Signed(scene.pieces[0]->transform.Euler().z), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(scene.player->wideTunnelXp, 0.0f);
  scene.world.StepSeconds(2.0f);
  // One XP for each piece, given on arrival: the total was still 0 when the first piece had been
  // under way for 0.65 s.
  EXPECT_FLOAT_EQ(scene.player->wideTunnelXp, 3.0f);
  for (const SceneObject* piece : scene.pieces) {
    EXPECT_FALSE(piece->IsActiveSelf());
    EXPECT_NEAR(piece->transform.Position().y, kGatePlace.y, 1e-4f);
    EXPECT_NEAR(piece->transform.Position().z, kGatePlace.z, 1e-4f);
  }
}

TEST(CollectableParts, TheRemainingPiecesCloseUpFrontFirst) {
  StackScene scene;
  scene.stack->HitPart();
  scene.world.StepSeconds(0.07f);
  // Piece 1 moves into slot 0 at once; piece 2 waits 0.1 s for its turn.
  EXPECT_NEAR(scene.pieces[1]->transform.LocalPosition().z, 0.0f, 1e-4f);
  // Still in its old place, 2 * 0.3 = 0.6.
  EXPECT_NEAR(scene.pieces[2]->transform.LocalPosition().z, 2.0f * kPieceSpacing, 1e-4f);
  scene.world.StepSeconds(0.15f);
  EXPECT_NEAR(scene.pieces[2]->transform.LocalPosition().z, kPieceSpacing, 1e-4f);
  EXPECT_NEAR(Signed(scene.pieces[2]->transform.LocalEuler().z), 0.0f, 1e-3f);
}

TEST(CollectableParts, ASecondHitRestartsTheCloseUp) {
  StackScene scene;
  scene.stack->HitPart();
  // Kept aside because the second hit puts a new routine into cor.
  const platform::RoutineHandle first = scene.stack->cor;
  scene.world.StepSeconds(0.05f);
  scene.stack->HitPart();
  EXPECT_FALSE(scene.world.Routines().IsRunning(first));
  EXPECT_TRUE(scene.world.Routines().IsRunning(scene.stack->cor));
  scene.world.StepSeconds(0.1f);
  // Piece 2 is now the front piece and belongs at 0. Had the first routine gone on, it would have
  // sent the piece to slot 1, at 0.3.
  EXPECT_NEAR(scene.pieces[2]->transform.LocalPosition().z, 0.0f, 1e-4f);
}

TEST(CollectableParts, NothingHappensOutsideATunnelOrOnAnEmptiedStack) {
  StackScene scene;
  // Without a tunnel there is no gate to fly to, so the hit must leave both the list and the
  // parent untouched.
  scene.player->wildTunnel.Reset();
  scene.stack->HitPart();
  EXPECT_EQ(scene.stack->collectablePartList.size(), 3u);
  EXPECT_EQ(scene.pieces[0]->Parent(), &scene.stack->Owner());
  scene.player->wildTunnel = scene.tunnel;
  // A fourth shot of the same step finds the stack empty.
  for (int hit = 0; hit < 4; ++hit) {
    scene.stack->HitPart();
  }
  EXPECT_TRUE(scene.stack->collectablePartList.empty());
  EXPECT_EQ(scene.world.Log().Count(LogLevel::Error), 0u);
}

TEST(CollectableParts, PiecesStillFlyingWhenTheRunnerLeavesGiveNothing) {
  StackScene scene;
  scene.stack->HitPart();
  scene.world.StepSeconds(0.2f);
  // The piece is already in the air. It still finishes and is hidden, but no XP is given once the
  // runner has left.
  scene.player->wildTunnel.Reset();
  scene.world.StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(scene.player->wideTunnelXp, 0.0f);
  EXPECT_FALSE(scene.pieces[0]->IsActiveSelf());
}

struct GroundCase {
  std::string name;
  bool surface;
  platform::LayerMask mask;
  // Local heights right after FixPosition and after the movement that follows. With a resting
  // height h they are h - 0.2 and -h: nothing met means h = -5, so -5.2 and then 5, and a surface
  // at 1.5 gives 1.3 and then -1.5.
  float dipped;
  float settled;
};

class GroundSettle : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundSettle, RestsOnWhatItsRayMeetsThenTurnsToTheOtherSide) {
  const GroundCase& c = GetParam();
  TunnelWorld scene;
  GroundController* ground = nullptr;
  platform::MeshRenderer* tile = nullptr;
  {
    platform::World::BuildScope scope(scene.world);
    if (c.surface) {
      // Its lower face at y 1.5, on layer 10.
      SceneObject& wall = scene.world.CreateObject("Wall");
      wall.SetLayer(10);
      wall.transform.SetPosition({0.0f, 2.0f, 0.0f});
      wall.AddComponent<platform::BoxCollider>();
    }
    SceneObject& group = scene.world.CreateObject("Group");
    SceneObject& segment = scene.world.CreateObject("Ground", &group);
    ground = &segment.AddComponent<GroundController>();
    ground->layermask = c.mask;
    SceneObject& mesh = scene.world.CreateObject("Tile", &segment);
    tile = &mesh.AddComponent<platform::MeshRenderer>();
    // Switched off beforehand, so the check below shows that FixPosition is what makes the tile
    // visible.
    tile->SetEnabled(false);
    ground->mesh.emplace_back(tile);
  }
  scene.world.Step();
  // The segment was created at 0, so the -5 comes from its own start.
  EXPECT_FLOAT_EQ(ground->Owner().transform.LocalPosition().y, -5.0f);
  ground->FixPosition();
  EXPECT_NEAR(ground->Owner().transform.LocalPosition().y, c.dipped, 1e-4f);
  EXPECT_TRUE(tile->IsEnabled());
  EXPECT_EQ(tile->Owner().tag, "Collectable");
  scene.world.StepSeconds(0.1f);
  EXPECT_NEAR(ground->Owner().transform.LocalPosition().y, c.settled, 1e-4f);
}

// In the last case the wall is there, but on layer 10, while the mask holds layer 0. The ray
// passes it, and the numbers are those of empty space.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundSettle,
    ::testing::Values(GroundCase{"NothingAbove", false, platform::kAllLayers, -5.2f, 5.0f},
                      GroundCase{"ASurfaceAbove", true, platform::LayerBit(10), 1.3f, -1.5f},
                      GroundCase{"ASurfaceOnAnotherLayer", true, platform::LayerBit(0), -5.2f,
                                 5.0f}),
    [](const auto& test) { return test.param.name; });

struct OpenCase {
  std::string name;
  int maxOpenLimit;
  int shown;
  int warnings;
};

class GroupOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(GroupOpening, ShowsItsFirstCollectablesAfter0_2Seconds) {
  const OpenCase& c = GetParam();
  TunnelWorld scene;
  CollectableController* group = nullptr;
  std::vector<SceneObject*> items;
  {
    platform::World::BuildScope scope(scene.world);
    SceneObject& anchor = scene.world.CreateObject("Anchor");
    SceneObject& object = scene.world.CreateObject("Group", &anchor);
    group = &object.AddComponent<CollectableController>();
    for (int i = 0; i < 4; ++i) {
      SceneObject& item = scene.world.CreateObject("Item", &object);
      // Hidden beforehand, so that every item seen later was shown by the group.
      item.SetActive(false);
      group->collectables.emplace_back(item);
      items.push_back(&item);
    }
    group->maxOpenLimit = c.maxOpenLimit;
  }
  scene.world.Step();
  group->StartRoutine(group->FixPosition());
  // At 0.15 s the wait of 0.2 s is still running, and at 0.25 s it is over.
  scene.world.StepSeconds(0.15f);
  EXPECT_FALSE(items[0]->IsActiveSelf());
  scene.world.StepSeconds(0.1f);
  int shown = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    shown += items[i]->IsActiveSelf() ? 1 : 0;
    // Checks which items are shown as well as how many: they must be the first ones of the list.
    EXPECT_EQ(items[i]->IsActiveSelf(), static_cast<int>(i) < c.shown) << "item " << i;
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(scene.Warnings("can show"), c.warnings);
}

// A limit outside 0 to 4 is brought back to the nearest end and logged once: 9 shows all four
// items, -1 shows none.
INSTANTIATE_TEST_SUITE_P(Cases, GroupOpening,
                         ::testing::Values(OpenCase{"AsSet", 2, 2, 0}, OpenCase{"All", 4, 4, 0},
                                           OpenCase{"MoreThanItHas", 9, 4, 1},
                                           OpenCase{"Negative", -1, 0, 1}),
                         [](const auto& test) { return test.param.name; });

TEST(GroupOpening, SwingsItsParentAfterTheWaitAndSettlesItsGround) {
  TunnelWorld scene;
  CollectableController* group = nullptr;
  SceneObject* anchor = nullptr;
  GroundController* ground = nullptr;
  {
    platform::World::BuildScope scope(scene.world);
    anchor = &scene.world.CreateObject("Anchor");
    SceneObject& object = scene.world.CreateObject("Group", anchor);
    group = &object.AddComponent<CollectableController>();
    ground = &scene.world.CreateObject("Ground", &object).AddComponent<GroundController>();
    group->groundController.emplace_back(ground);
    group->rotationAmaount = -45.0f;
    group->waitTime = 0.5f;
  }
  scene.world.Step();
  group->StartRoutine(group->FixPosition());
  // Settled through nothing: from -5 to 5.
  scene.world.StepSeconds(0.3f);
  EXPECT_NEAR(ground->Owner().transform.LocalPosition().y, 5.0f, 1e-4f);
  // Now at 0.65 s. The opening wait of 0.2 s and the waitTime of 0.5 s end at 0.7 s, so the parent
  // has not begun to turn. The two checks after this fall just short of the turning point and of
  // the return in the same way, which is why they allow some tolerance.
  scene.world.StepSeconds(0.35f);
  EXPECT_NEAR(Signed(anchor->transform.LocalEuler().z), 0.0f, 1e-4f);
  // 45 degrees at 15 per second: three seconds out, then back.
  scene.world.StepSeconds(3.0f);
  EXPECT_NEAR(Signed(anchor->transform.LocalEuler().z), -45.0f, 0.5f);
  // The way back eases in, so it comes home fast: a few frames short of it, within a degree.
  scene.world.StepSeconds(3.0f);
  EXPECT_NEAR(Signed(anchor->transform.LocalEuler().z), 0.0f, 1.5f);
}

}  // namespace
}  // namespace Korvane

/*
 * Checks how a tunnel shows its pieces one by one as it is hit and keeps its collider fitted to
 * the visible ones. The scene builds the pieces under one root and steps the world once, so the
 * tests begin after the tunnel's first frame. They then call the hit method directly, without
 * shots or contacts. Showing and refitting are checked right after a hit, while the slide into
 * place needs further world time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "level_objects/NarrowTunnel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {
namespace {

using platform::LogLevel;
using platform::SceneObject;
using platform::Vec3;

constexpr float kSlotSpacing = 2.0f;
constexpr Vec3 kTunnelPlace{5.0f, 1.0f, 10.0f};

// A tunnel of unit-box pieces, slot i at local z = 2i, built as the engine would copy it and
// started in its first frame. Each piece waits at `waiting` in its slot until it is shown.
struct TunnelScene {
  platform::testing::TestWorld world;
  NarrowTunnel* tunnel = nullptr;
  platform::BoxCollider* collider = nullptr;
  std::vector<SceneObject*> pieces;

  // `startShown` is stored before the first step, so that step already sees it. The default
  // waiting place is the pieces' final one, so sliding there changes nothing.
  explicit TunnelScene(int pieceCount, int startShown, Vec3 waiting = NarrowTunnel::kPiecePlace,
                       bool withCollider = true) {
    world.AddSystem<platform::PhysicsWorld>();
    world.AddSystem<platform::TweenEngine>();
    {
      platform::World::BuildScope scope(world);
      SceneObject& root = world.CreateObject("Tunnel");
      root.transform.SetPosition(kTunnelPlace);
      tunnel = &root.AddComponent<NarrowTunnel>();
      tunnel->totalNumber = startShown;
      if (withCollider) {
        collider =
            &root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.trigger = true});
        tunnel->myCollider = *collider;
      }
      for (int i = 0; i < pieceCount; ++i) {
        SceneObject& slot = world.CreateObject("Slot " + std::to_string(i), &root);
        slot.transform.SetLocalPosition({0.0f, 0.0f, kSlotSpacing * static_cast<float>(i)});
        SceneObject& piece = world.CreateObject("Piece " + std::to_string(i), &slot);
        piece.transform.SetLocalPosition(waiting);
        piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
        tunnel->tunnelPiece.emplace_back(piece);
        pieces.push_back(&piece);
      }
    }
    world.Step();
  }

  int Shown() const {
    int shown = 0;
    for (const SceneObject* piece : pieces) {
      // A piece's own flag counts here, not whether its slot or the tunnel above it is active.
      shown += piece->IsActiveSelf() ? 1 : 0;
    }
    return shown;
  }
  void Hit(int times) {
    for (int i = 0; i < times; ++i) {
      tunnel->HitContanct();
    }
  }
};

struct GrowthCase {
  std::string name;
  int pieces;
  int startShown;
  int hits;
  int shownAfter;
};

class NarrowTunnelGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(NarrowTunnelGrowth, EachHitShowsOneMorePieceUpToTheLast) {
  const GrowthCase& c = GetParam();
  TunnelScene scene(c.pieces, c.startShown);
  scene.Hit(c.hits);
  EXPECT_EQ(scene.tunnel->totalNumber, c.shownAfter);
  EXPECT_EQ(scene.Shown(), c.shownAfter);
  // The count alone would also pass with the wrong pieces shown; this ties it to the first ones in
  // list order.
  for (int i = 0; i < c.shownAfter; ++i) {
    EXPECT_TRUE(scene.pieces[static_cast<std::size_t>(i)]->IsActiveSelf()) << "piece " << i;
  }
}

// A hit adds one and holds the result between 0 and the piece count, so 9 + 1 ends as 4. From -3
// one hit gives -2, which ends as 0; had the start been raised to 0 first, the answer would be 1.
// INT_MAX + 1 has no int value, so the plain sum cannot be formed before the limit is applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, NarrowTunnelGrowth,
    ::testing::Values(GrowthCase{"NoHitShowsTheDesignedStart", 4, 1, 0, 1},
                      GrowthCase{"OneHitFromNone", 4, 0, 1, 1},
                      GrowthCase{"FourHitsShowAllFour", 4, 0, 4, 4},
                      GrowthCase{"TheFifthHitChangesNothing", 4, 0, 5, 4},
                      GrowthCase{"ManyHitsStopAtTheEnd", 4, 2, 40, 4},
                      GrowthCase{"NegativeStartCountsUpFromBelowZero", 4, -3, 1, 0},
                      GrowthCase{"StartAboveTheCountIsClampedByTheHit", 4, 9, 1, 4},
                      GrowthCase{"LargestStartDoesNotOverflow", 4, INT_MAX, 1, 4},
                      GrowthCase{"NoPiecesAtAll", 0, 0, 3, 0}),
    [](const auto& test) { return test.param.name; });

TEST(NarrowTunnel, StartHidesThePiecesBeyondTheDesignedCount) {
  TunnelScene scene(4, 2);
  EXPECT_TRUE(scene.pieces[1]->IsActiveSelf());
  EXPECT_FALSE(scene.pieces[2]->IsActiveSelf());
  EXPECT_FALSE(scene.pieces[3]->IsActiveSelf());
}

TEST(NarrowTunnel, ADesignedCountOutsideThePiecesWarns) {
  TunnelScene scene(4, 6);
  EXPECT_EQ(scene.Shown(), 4);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "starts with 6 of its 4 pieces"));
}

TEST(NarrowTunnel, ShownPiecesSlideIntoPlaceInHalfASecond) {
  // The pieces wait 2 below their slot, so the slide has a distance to cover. 0.25 s lies inside
  // the half second and 0.25 + 0.3 = 0.55 s past it. The third piece is not shown and must not
  // move.
  TunnelScene scene(3, 0, {0.0f, -2.0f, 0.0f});
  scene.Hit(2);
  scene.world.StepSeconds(0.25f);
  EXPECT_LT(scene.pieces[0]->transform.LocalPosition().y, 0.0f);
  scene.world.StepSeconds(0.3f);
  for (int i = 0; i < 2; ++i) {
    const Vec3 at = scene.pieces[static_cast<std::size_t>(i)]->transform.LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 1.5f);
  }
  EXPECT_EQ(scene.pieces[2]->transform.LocalPosition(), Vec3(0.0f, -2.0f, 0.0f));
}

// Visible unit boxes at slot z + 1.5 for the first `shown` slots, plus the first slot's origin
// that the bounds always hold: a box 1 high from local z 0 to 2 × shown.
TEST(NarrowTunnel, TheColliderFitsTheVisiblePiecesAfterEveryHit) {
  // The collider adds 3 to the depth without moving the centre: three shown pieces reach z 6 and
  // give a size of (1, 1, 9) centred at z 3. None shown gives (1, 0, 3) at the origin.
  TunnelScene scene(4, 0);
  // Each pass checks first and hits afterwards, so pass 0 tests the fit made in the first frame
  // and pass 5 that a fifth hit adds no depth.
  for (int shown = 0; shown <= 5; ++shown) {
    SCOPED_TRACE("shown " + std::to_string(shown));
    const float depth = kSlotSpacing * static_cast<float>(std::min(shown, 4));
    EXPECT_EQ(scene.collider->Size(), Vec3(1.0f, shown == 0 ? 0.0f : 1.0f, depth + 3.0f));
    const Vec3 center = scene.collider->Center();
    EXPECT_NEAR(center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(center.y, 0.0f, 1e-5f);
    EXPECT_NEAR(center.z, depth * 0.5f, 1e-5f);
    scene.Hit(1);
  }
}

TEST(NarrowTunnel, AHitWithAllPiecesShownStillRefits) {
  TunnelScene scene(2, 2);
  scene.pieces[1]->transform.SetLocalPosition({0.0f, 0.0f, 5.5f});
  scene.Hit(1);
  // Slot 1 starts at 2 and the moved box ends 5.5 + 0.5 beyond that, at 8; with the added 3 the
  // depth is 11.
  EXPECT_FLOAT_EQ(scene.collider->Size().z, 2.0f + 5.5f + 0.5f + 3.0f);
}

TEST(NarrowTunnel, WithoutAColliderItStillGrowsAndWarns) {
  TunnelScene scene(3, 0, NarrowTunnel::kPiecePlace, false);
  scene.Hit(2);
  EXPECT_EQ(scene.Shown(), 2);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "has no collider"));
}

}  // namespace
}  // namespace Korvane

#include <gtest/gtest.h>

#include <optional>

#include "app/bots/TrackSight.h"
#include "level_objects/Money.h"
#include "level_objects/MultiplierGate.h"
#include "level_objects/WideTunnel.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

struct LaneCase {
  const char* name;
  std::optional<float> obstacleX;
  std::optional<float> moneyX;
  float runnerX;
  float lowest;
  float highest;
};

class TrackSightFixture : public ::testing::Test {
 protected:
  platform::testing::TestWorld world;

  // A box `width` wide standing `ahead` units in front of the runner at z 0.
  platform::SceneObject& Piece(const char* name, const char* tag, float x, float ahead,
                               float width = 1.0f) {
    platform::SceneObject& piece = world.CreateObject(name);
    piece.tag = tag;
    piece.transform.SetPosition({x, 0.5f, ahead});
    piece.transform.SetLocalScale({width, 1.0f, 1.0f});
    piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    return piece;
  }

  // A fire-rate gate as wide as the shipped ones, showing `value`.
  void Gate(float x, float z, float value) {
    auto& gate = Piece("Gate", "Untagged", x, z, kGateWidth)
                     .AddComponent<Korvane::Gameplay::Gate::MultiplierGate>();
    gate.Data.Type = Korvane::Gameplay::Gate::PowerType::FIRERATE;
    // The gate shows its start value once it starts.
    gate.Data.FireRate = value;
  }

  static constexpr float kGateWidth = 3.6f;
  static constexpr float kRunnerHalfWidth = 0.5f;
};

class TrackSightTest : public TrackSightFixture, public ::testing::WithParamInterface<LaneCase> {};
using TrackSightPieces = TrackSightFixture;

TEST_P(TrackSightTest, PicksALaneClearOfObstaclesAndOnMoney) {
  const LaneCase& c = GetParam();
  if (c.obstacleX) {
    Piece("Saw", "Obstacle", *c.obstacleX, 4.0f);
  }
  if (c.moneyX) {
    Piece("Coin", "Money", *c.moneyX, 6.0f).AddComponent<Korvane::Money>().moneyCount = 5.0f;
  }
  world.Step();
  TrackSight sight(world);
  sight.Gather();
  const float lane = sight.BestLane(c.runnerX, 0.0f, c.lowest, c.highest, 0.0f);
  EXPECT_GE(lane, c.lowest);
  EXPECT_LE(lane, c.highest);
  if (c.obstacleX) {
    EXPECT_GT(std::abs(lane - *c.obstacleX), 0.5f + TrackSight::kObstacleRoom) << lane;
  }
  if (c.moneyX) {
    EXPECT_LE(std::abs(lane - *c.moneyX), TrackSight::kPickupReach) << lane;
  }
  if (!c.obstacleX && !c.moneyX) {
    EXPECT_EQ(lane, c.runnerX);
  }
}

// Two gates of a pair touch at x 0, where a runner takes both. Still alongside the pair, in
// the one that helps, it keeps its body clear of the one that hurts, money beyond or not.
TEST_F(TrackSightPieces, KeepsClearOfTheGateThatHurtsUntilItsBackIsPastIt) {
  constexpr float kGatesZ = 6.0f;
  Gate(-2.0f, kGatesZ, -6.0f);
  Gate(2.0f, kGatesZ, 12.0f);
  Piece("Coin", "Money", -2.0f, kGatesZ + 4.0f).AddComponent<Korvane::Money>().moneyCount = 5.0f;
  world.Step();
  TrackSight sight(world);
  sight.Gather();
  const float lane = sight.BestLane(0.75f, kGatesZ + 0.5f, -3.0f, 3.0f, 0.0f);
  const float hurtingEdge = -2.0f + kGateWidth * 0.5f;
  EXPECT_GT(lane - kRunnerHalfWidth, hurtingEdge) << lane;
}

// Beside an arm that sweeps most of the track, coins on its far side are not worth running
// through it.
TEST_F(TrackSightPieces, DoesNotCrossAnObstacleAlongsideForMoneyBeyondIt) {
  constexpr float kArmWidth = 4.0f;
  Piece("Arm", "Obstacle", 0.0f, 1.0f, kArmWidth);
  for (const float ahead : {1.5f, 2.5f}) {
    Piece("Coin", "Money", -2.8f, ahead).AddComponent<Korvane::Money>().moneyCount = 5.0f;
  }
  world.Step();
  TrackSight sight(world);
  sight.Gather();
  const float lane = sight.BestLane(2.9f, 0.0f, -3.0f, 3.0f, 0.0f);
  EXPECT_GT(lane, kArmWidth * 0.5f + TrackSight::kObstacleRoom) << lane;
}

// A wide tunnel takes in only a runner near its axis: coins at the edge do not keep it out.
TEST_F(TrackSightPieces, HeadsIntoAWideTunnelsMouthPastMoneyBesideIt) {
  Piece("Coin", "Money", 3.0f, 4.0f).AddComponent<Korvane::Money>().moneyCount = 5.0f;
  Piece("Tunnel", "Tunnel", 0.0f, 8.0f, 3.0f).AddComponent<Korvane::WideTunnel>();
  world.Step();
  TrackSight sight(world);
  sight.Gather();
  const float lane = sight.BestLane(3.0f, 0.0f, -3.0f, 3.0f, 0.0f);
  EXPECT_LE(std::abs(lane), TrackSight::kTunnelReach) << lane;
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackSightTest,
    ::testing::Values(LaneCase{"NothingAheadStaysInLane", {}, {}, 1.0f, -3.0f, 3.0f},
                      LaneCase{"AroundAnObstacleInTheWay", 0.0f, {}, 0.0f, -3.0f, 3.0f},
                      LaneCase{"ToMoneyOffTheLine", {}, 2.0f, -1.0f, -3.0f, 3.0f},
                      LaneCase{"ToMoneyPastAnObstacle", 0.0f, -2.5f, 0.5f, -3.0f, 3.0f},
                      LaneCase{"TheOtherWayAtABound", 2.5f, {}, 3.0f, -3.0f, 3.0f}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app

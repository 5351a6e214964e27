/*
 * Places at most one obstacle and one coin ahead of a runner at z 0 and checks the lane that
 * TrackSight picks. The checks state conditions the lane must meet, not one exact value, except
 * with nothing ahead, where the runner's own x must come back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/TrackSight.h"
#include "level_objects/Money.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

// An empty obstacleX or moneyX means that piece is not placed, and its check is skipped.
struct LaneCase {
  const char* name;
  std::optional<float> obstacleX;
  std::optional<float> moneyX;
  float runnerX;
  float lowest;
  float highest;
};

class TrackSightTest : public ::testing::TestWithParam<LaneCase> {
 protected:
  platform::testing::TestWorld world;

  // A unit box standing `ahead` units in front of the runner at z 0.
  platform::SceneObject& Piece(const char* name, const char* tag, float x, float ahead) {
    platform::SceneObject& piece = world.CreateObject(name);
    piece.tag = tag;
    piece.transform.SetPosition({x, 0.5f, ahead});
    piece.AddComponent<platform::MeshRenderer>(platform::MeshKind::Box);
    return piece;
  }
};

TEST_P(TrackSightTest, PicksALaneClearOfObstaclesAndOnMoney) {
  const LaneCase& c = GetParam();
  // The obstacle stands at 4 and the money at 6, so the runner meets the obstacle first.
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
    // The 0.5 is half the width of the unit box, so the room is measured from its side, not its
    // centre.
    EXPECT_GT(std::abs(lane - *c.obstacleX), 0.5f + TrackSight::kObstacleRoom) << lane;
  }
  if (c.moneyX) {
    EXPECT_LE(std::abs(lane - *c.moneyX), TrackSight::kPickupReach) << lane;
  }
  if (!c.obstacleX && !c.moneyX) {
    EXPECT_EQ(lane, c.runnerX);
  }
}

// In the last case the box covers x 2 to 3 and the upper bound is 3, so only a lane below 2 can
// pass.
INSTANTIATE_TEST_SUITE_P(
    Tracks, TrackSightTest,
    ::testing::Values(LaneCase{"NothingAheadStaysInLane", {}, {}, 1.0f, -3.0f, 3.0f},
                      LaneCase{"AroundAnObstacleInTheWay", 0.0f, {}, 0.0f, -3.0f, 3.0f},
                      LaneCase{"ToMoneyOffTheLine", {}, 2.0f, -1.0f, -3.0f, 3.0f},
                      LaneCase{"ToMoneyPastAnObstacle", 0.0f, -2.5f, 0.5f, -3.0f, 3.0f},
                      LaneCase{"TheOtherWayAtABound", 2.5f, {}, 3.0f, -3.0f, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app

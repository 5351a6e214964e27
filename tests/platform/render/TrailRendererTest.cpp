/*
 * Moves an object by a fixed step per frame and checks which positions its TrailRenderer keeps,
 * how wide the trail is by age and what bounds it reports. The fixture sets the trail up; a test
 * picks the step and runs frames.
 */
#include <gtest/gtest.h>

#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class Mover : public Component {
 public:
  Vec3 step{0.0f};
  // The trail records the position after this move, so the newest point matches the current frame.
  void OnFrame() override { Owner().transform.TranslateWorld(step); }
};

class TrailRendererTest : public ::testing::Test {
 protected:
  TrailRendererTest() {
    trail.lifetime = 0.1f;  // six frames
    trail.startWidth = 0.4f;
    trail.endWidth = 0.0f;
    trail.minVertexDistance = 0.5f;
  }

  TestWorld world;
  SceneObject& ring = world.CreateObject("ring");
  Mover& mover = ring.AddComponent<Mover>();
  TrailRenderer& trail = ring.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, KeepsThePositionsOfItsLifetimeOldestFirst) {
  mover.step = {1.0f, 0.0f, 0.0f};
  world.Step(20);
  const auto& points = trail.Points();
  ASSERT_EQ(points.size(), 6u);
  // After 20 steps the object is at 20; the point at 15 is five frames old and the one at 14 has
  // just expired.
  EXPECT_EQ(points.front().position.x, 15.0f);
  EXPECT_EQ(points.back().position.x, 20.0f);
  EXPECT_FLOAT_EQ(trail.WidthAtAge(trail.AgeOf(points.back())), 0.4f);
  EXPECT_NEAR(trail.WidthAtAge(0.05f), 0.2f, 1e-6f);
  const Bounds box = trail.WorldBounds();
  // The box reaches half the start width, 0.2, beyond the end points.
  EXPECT_TRUE(Approximately(box.Min(), {14.8f, -0.2f, -0.2f}, 1e-4f));
  EXPECT_TRUE(Approximately(box.Max(), {20.2f, 0.2f, 0.2f}, 1e-4f));
}

TEST_F(TrailRendererTest, SmallMovesAddNoPointAndStoppingLetsTheTrailAgeAway) {
  mover.step = {0.2f, 0.0f, 0.0f};
  world.Step(5);
  // The positions 0.4 and 0.6 lie within 0.5 of the point at 0.2, so 0.8 is the next to count.
  EXPECT_EQ(trail.Points().size(), 2u);  // at 0.2 and then at 0.8
  trail.emitting = false;
  world.Step(6);
  EXPECT_TRUE(trail.Points().empty());
  EXPECT_EQ(trail.WorldBounds().center, ring.transform.Position());
}

TEST_F(TrailRendererTest, ShowingItAgainStartsAFreshTrail) {
  mover.step = {1.0f, 0.0f, 0.0f};
  world.Step(3);
  ring.SetActive(false);
  ring.SetActive(true);
  EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
}  // namespace platform

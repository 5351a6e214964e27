/*
 * Turns a wheel of box segments under a circular trigger and checks the begin, stay and end lines
 * in the pointer's journal, each headed by its step number. Further tests cover solid pairs,
 * layers kept apart, a disabled segment and a placement bound from outside. The table at the end
 * checks the overlap of two shapes on its own, without a world and in both argument orders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ScreenCollider.h"
#include "platform/physics/ScreenContacts.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// A wheel of four segments (radius 100 screen units) under a fixed pointer at its top. The
// wheel turns 30 degrees counterclockwise before each step; segment i starts at 90 × i degrees
// from the top, counterclockwise.
struct WheelScene {
  WheelScene() : contacts(world.AddSystem<ScreenContacts>()), wheel(world.CreateObject("Wheel")) {
    for (int i = 0; i < 4; ++i) {
      SceneObject& segment = world.CreateObject(fmt::format("x{}", i + 1), &wheel);
      // Angles run counterclockwise from the positive x axis, so 90 degrees are added to start at
      // the top: x1 sits at (0, 100) and x2, at 180 degrees, at (-100, 0).
      const float angle = glm::radians(90.0f + 90.0f * static_cast<float>(i));
      segment.transform.SetLocalPosition({100 * std::cos(angle), 100 * std::sin(angle), 0});
      // Each segment is turned along with its place, so its 60 side follows the rim and its 40
      // side points to the hub. At the top it reaches from 80 to 120 units out, with the pointer
      // at 100 in the middle.
      segment.transform.SetLocalEuler({0, 0, 90.0f * static_cast<float>(i)});
      segment.AddComponent<ScreenBoxCollider>(ScreenBoxCollider::Def{.size = {60, 40}});
    }
    pointer.transform.SetPosition({0, 100, 0});
    pointer.AddComponent<MomentJournal>(journal);
    pointer.AddComponent<ScreenCircleCollider>(
        ScreenCircleCollider::Def{.radius = 5, .trigger = true});
  }

  void Turn(int steps) {
    for (int i = 0; i < steps; ++i) {
      turned += 30.0f;
      // The angle is set from a running total and not from one read back off the transform, which
      // might have wrapped past a full turn.
      wheel.transform.SetLocalEuler({0, 0, turned});
      world.Step(1);
    }
  }

  // Comes first because the references below point into this world, and the constructor's
  // initialisers already use it.
  TestWorld world{0.02f};
  ScreenContacts& contacts;
  SceneObject& wheel;
  SceneObject& pointer = world.CreateObject("Pointer");
  std::vector<std::string> journal;
  float turned = 0.0f;
};

TEST(ScreenContacts, PointerIsToldOfEachSegmentThatTurnsUnderIt) {
  WheelScene scene;
  scene.world.Step(1);  // x1 under the pointer before the wheel turns
  // Twelve steps of 30 degrees are one full turn. The segments are 90 degrees apart, so a new one
  // arrives every third step: after the first in step 1, in steps 4, 7, 10 and 13.
  scene.Turn(12);

  std::vector<std::string> begins;
  for (const std::string& line : scene.journal) {
    if (line.find("begin") != std::string::npos) {
      begins.push_back(line);
    }
  }
  // Turning counterclockwise brings the segments from the right: x4, then x3, x2 and x1.
  EXPECT_THAT(begins, ElementsAre("1 Pointer trigger begin x1", "4 Pointer trigger begin x4",
                                  "7 Pointer trigger begin x3", "10 Pointer trigger begin x2",
                                  "13 Pointer trigger begin x1"));
  // One end fewer than there are begins, because x1 is back under the pointer when the turn stops
  // and its contact is still open.
  EXPECT_EQ(
      std::count_if(scene.journal.begin(), scene.journal.end(),
                    [](const std::string& line) { return line.find("end") != std::string::npos; }),
      4);
}

TEST(ScreenContacts, SmallTurnStaysOnTheSameSegment) {
  WheelScene scene;
  scene.world.Step(1);
  // Ten degrees shift the middle of x1 about 17 units to the side (100 × sin 10°), within its half
  // width of 30, so the contact goes on as a stay.
  scene.wheel.transform.SetLocalEuler({0, 0, 10});
  scene.world.Step(1);
  EXPECT_THAT(scene.journal,
              ElementsAre("1 Pointer trigger begin x1", "2 Pointer trigger stay x1"));
}

TEST(ScreenContacts, SolidPairsAndLayersThatDoNotMeetProduceNothing) {
  WheelScene scene;
  // x1 still lies under the pointer, but with the trigger flag off both shapes are solid, and such
  // a pair is not reported.
  scene.pointer.FindComponent<ScreenCircleCollider>()->SetTrigger(false);
  scene.world.Step(1);
  EXPECT_TRUE(scene.journal.empty());

  scene.pointer.FindComponent<ScreenCircleCollider>()->SetTrigger(true);
  scene.pointer.SetLayer(5);
  // The trigger flag is on again and the shapes still overlap, so only the rule between the
  // segments' layer 0 and the pointer's layer 5 keeps the journal empty.
  scene.contacts.SetLayersMeet(0, 5, false);
  scene.world.Step(1);
  EXPECT_TRUE(scene.journal.empty());
}

TEST(ScreenContacts, DisabledSegmentEndsTheContact) {
  WheelScene scene;
  scene.world.Step(1);
  ScreenBoxCollider& segment = *scene.world.FindObject("x1")->FindComponent<ScreenBoxCollider>();
  segment.SetEnabled(false);
  // The collider is out of the world as soon as it is disabled, while the end of its contact is
  // reported in the next step.
  EXPECT_FALSE(segment.IsInWorld());
  scene.world.Step(1);
  EXPECT_THAT(scene.journal, ElementsAre("1 Pointer trigger begin x1", "2 Pointer trigger end x1"));
  EXPECT_EQ(scene.contacts.ContactCount(), 0u);
}

// A placement from elsewhere, as the screen layout will give one.
class FixedPlacement : public ScreenPlacementSource {
 public:
  // Hands out the field as it stands at the time of the call, so a test moves the collider by
  // writing to `placement`.
  Placement2D ScreenPlacement() const override { return placement; }
  Placement2D placement;
};

TEST(ScreenContacts, BoundPlacementReplacesTheTransform) {
  WheelScene scene;
  FixedPlacement away;
  away.placement.position = {500, 500};
  // The pointer's transform stays at the top over x1. An empty journal after the step therefore
  // shows that the bound position counts and the transform does not.
  scene.pointer.FindComponent<ScreenCircleCollider>()->BindPlacement(&away);
  scene.world.Step(1);
  EXPECT_TRUE(scene.journal.empty());

  // Changing the field is enough; the next step picks up the new position without another bind.
  away.placement.position = {0, -100};  // over x3
  scene.world.Step(1);
  EXPECT_THAT(scene.journal, ElementsAre("2 Pointer trigger begin x3"));
}

struct OverlapCase {
  const char* name;
  ScreenArea a;
  ScreenArea b;
  bool overlap;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const OverlapCase& c, std::ostream* out) {
  *out << c.name;
}

class ScreenAreas : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(ScreenAreas, OverlapOnlyWithInnerPointsInCommon) {
  EXPECT_EQ(Overlap(GetParam().a, GetParam().b), GetParam().overlap);
  // The same pair the other way round, since the answer must not depend on which shape comes
  // first.
  EXPECT_EQ(Overlap(GetParam().b, GetParam().a), GetParam().overlap);
}

// Takes half sizes, which makes reach easy to read in the table: half 1 at x 2 spans 1 to 3.
// AreaOf wants the full size, hence the doubling.
ScreenArea Box(Vec2 center, Vec2 half, float degrees = 0) {
  return AreaOf({.kind = ScreenShapeKind::Box, .size = half * 2.0f}, {0, 0},
                {.position = center, .degrees = degrees});
}
ScreenArea Circle(Vec2 center, float radius) {
  return AreaOf({.kind = ScreenShapeKind::Circle, .radius = radius}, {0, 0}, {.position = center});
}

// The close cases work out by hand. The turned corner reaches x 1.414; its neighbour's face is at
// 1.3 for centre 2.3, which overlaps, and at 1.5 for centre 2.5, which does not. The circle at
// (1.6, 1.6) is 0.849 from the corner (1, 1), beyond its radius of 0.8, although its bounding
// square cuts into the box. At (1.7, 0) the face is only 0.7 away. CircleInside crosses no edge
// and still has to count.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenAreas,
    ::testing::Values(
        OverlapCase{"BoxesApart", Box({0, 0}, {1, 1}), Box({2.5f, 0}, {1, 1}), false},
        OverlapCase{"BoxesEdgeToEdge", Box({0, 0}, {1, 1}), Box({2, 0}, {1, 1}), false},
        OverlapCase{"BoxesOverlap", Box({0, 0}, {1, 1}), Box({1.9f, 0}, {1, 1}), true},
        // Turned 45 degrees its corner reaches 1.414 along x.
        OverlapCase{"TurnedBoxCorner", Box({0, 0}, {1, 1}, 45), Box({2.3f, 0}, {1, 1}), true},
        OverlapCase{"TurnedBoxMisses", Box({0, 0}, {1, 1}, 45), Box({2.5f, 0}, {1, 1}), false},
        OverlapCase{"CircleNearCorner", Box({0, 0}, {1, 1}), Circle({1.6f, 1.6f}, 0.8f), false},
        OverlapCase{"CircleOnFace", Box({0, 0}, {1, 1}), Circle({1.7f, 0}, 0.8f), true},
        OverlapCase{"CircleInside", Box({0, 0}, {3, 3}), Circle({0.5f, 0}, 0.1f), true},
        OverlapCase{"CirclesApart", Circle({0, 0}, 1), Circle({2.1f, 0}, 1), false},
        OverlapCase{"CirclesOverlap", Circle({0, 0}, 1), Circle({1.9f, 0}, 1), true}),
    [](const ::testing::TestParamInfo<OverlapCase>& test) { return test.param.name; });

}  // namespace
}  // namespace platform::testing

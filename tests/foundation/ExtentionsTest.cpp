/*
 * Exercises small helpers that edit vectors, move and clear transforms, join the bounds of
 * children, move objects over time and count the decimals of a step size. Tests that need objects
 * build their own world, so nothing carries over from one to the next. LinearTween is a routine
 * that a host component starts and that the world advances with each step, while Follow is a plain
 * call that moves once. Expected distances and frame counts therefore depend on the world's time
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/RangeStep.h"
#include "foundation/TransformPlus.h"
#include "foundation/Tween.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Extentions {
namespace {

using platform::Approximately;
using platform::Vec3;
using platform::testing::TestWorld;

TEST(Extentions, EditValuesReplacesOnlyGivenComponents) {
  // An empty optional keeps the old component, so just y changes here, and leaving out all three
  // returns the input as it was.
  EXPECT_EQ(TransformPlus::EditValues({1, 2, 3}, std::nullopt, 5.0f, std::nullopt), Vec3(1, 5, 3));
  EXPECT_EQ(TransformPlus::EditValues({1, 2, 3}), Vec3(1, 2, 3));
}

TEST(Extentions, MoveAndDestroyChildren) {
  TestWorld world;
  auto& parent = world.CreateObject("p");
  parent.transform.SetPosition({0, 0, 10});
  auto& child = world.CreateObject("c", &parent);
  world.CreateObject("d", &parent);
  // The child sits at its parent's place, (0, 0, 10). The z that is left out keeps its world value
  // of 10.
  TransformPlus::Move(child.transform, 4.0f, std::nullopt, std::nullopt);
  EXPECT_TRUE(Approximately(child.transform.Position(), Vec3(4, 0, 10)));
  TransformPlus::DestroyChildren(parent.transform);
  // The children are counted after a step, so the check holds whether they go at once or at the
  // end of the frame.
  world.Step();
  EXPECT_EQ(parent.transform.ChildCount(), 0u);
  EXPECT_TRUE(parent.IsAlive());
}

// GetBounds takes the renderer type as its template argument, so this small component is enough.
// It reports a cube of side 1 around its owner's current position.
struct BoxRenderer : platform::Component {
  platform::Bounds WorldBounds() const { return {Owner().transform.Position(), Vec3(1.0f)}; }
};

TEST(Extentions, GetBoundsStartsAtTheFirstChildAndSkipsInactiveRenderers) {
  TestWorld world;
  auto& parent = world.CreateObject("p");
  auto& first = world.CreateObject("first", &parent);
  first.transform.SetPosition({0, 5, 0});
  // With no renderer below the parent, the result is a box of no size at the first child, not at
  // the parent's origin.
  platform::Bounds empty = TransformPlus::GetBounds<BoxRenderer>(parent);
  EXPECT_EQ(empty.center, Vec3(0, 5, 0));
  EXPECT_EQ(empty.size, Vec3(0));

  auto& box = world.CreateObject("box", &parent);
  box.transform.SetPosition({2, 0, 0});
  // This box spans 1.5 to 2.5 in x and -0.5 to 0.5 in y and z. Joined with the starting point (0,
  // 5, 0), it gives the corners (0, -0.5, -0.5) and (2.5, 5, 0.5).
  box.AddComponent<BoxRenderer>();
  auto& hidden = world.CreateObject("hidden", &parent);
  hidden.transform.SetPosition({50, 0, 0});
  hidden.AddComponent<BoxRenderer>();
  // If it were counted, this one would push the largest x to 50.5.
  hidden.SetActive(false);
  const platform::Bounds b = TransformPlus::GetBounds<BoxRenderer>(parent);
  EXPECT_TRUE(Approximately(b.Min(), Vec3(0, -0.5f, -0.5f)));
  EXPECT_TRUE(Approximately(b.Max(), Vec3(2.5f, 5, 0.5f)));
}

// An empty component, needed because routines are started on a component.
struct Host : platform::Component {};

TEST(Extentions, LinearTweenRunsAboutThirtyStepsThenAttaches) {
  TestWorld world;
  auto& host = world.CreateObject("host").AddComponent<Host>();
  auto& target = world.CreateObject("target");
  target.transform.SetPosition({0, 0, 10});
  auto& holder = world.CreateObject("holder");
  auto& mover = world.CreateObject("mover", &holder);
  // Mover and target are both 10 from the origin and a quarter turn apart, so a straight path
  // would cut inside that radius, which the last check would show.
  mover.transform.SetPosition({10, 0, 0});
  host.StartRoutine(Tween::LinearTween(mover.transform, target.transform, 0.5f));
  // The routine's first part already runs inside StartRoutine and takes the mover off its holder.
  // The loop below relies on this, as it reads a null parent as "still on the way".
  EXPECT_EQ(mover.Parent(), nullptr);
  int frames = 0;
  // The limit of 100 makes a tween that never attaches fail the test rather than hang it.
  while (mover.Parent() == nullptr && frames < 100) {
    world.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);
  EXPECT_EQ(mover.Parent(), &target);
  // The path keeps its distance from the origin while it turns.
  EXPECT_NEAR(glm::length(mover.transform.Position()), 10.0f, 1e-3f);
}

TEST(Extentions, LinearTweenEndsWhenTheMoverIsDestroyed) {
  TestWorld world;
  auto& host = world.CreateObject("host").AddComponent<Host>();
  auto& target = world.CreateObject("target");
  auto& mover = world.CreateObject("mover");
  mover.transform.SetPosition({1, 0, 0});
  host.StartRoutine(Tween::LinearTween(mover.transform, target.transform, 0.5f));
  // Host and target stay alive, so the routine can end only because its mover is gone. It is the
  // one routine in this world, hence a count of 0.
  world.Destroy(mover);
  world.Step(2);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Extentions, FollowLandsExactlyWhenCloseAndStepsOtherwise) {
  TestWorld world(0.1f);
  world.Step();
  auto& self = world.CreateObject("self");
  auto& target = world.CreateObject("target");
  target.transform.SetPosition({0, 0, 10});
  // The distance covered is speed times step, 20 × 0.1 = 2, and the last argument also turns the
  // follower towards its target.
  Tween::Follow(self.transform, target.transform, 20.0f, true);
  EXPECT_TRUE(Approximately(self.transform.Position(), Vec3(0, 0, 2)));
  EXPECT_TRUE(Approximately(self.transform.Forward(), Vec3(0, 0, 1)));
  // A reach of 1000 × 0.1 = 100 is more than the 8 that remain, so the position is set to the
  // target's own and can be compared exactly.
  Tween::Follow(self.transform, target.transform, 1000.0f, false);
  EXPECT_EQ(self.transform.Position(), Vec3(0, 0, 10));
}

TEST(Extentions, RangeStepPrecisionCountsTheDecimalsOfThePlainDecimalText) {
  struct Case {
    const char* name;
    float value;
    int precision;
  };
  // What counts is the short decimal text, not the stored binary value: 0.1f is really about
  // 0.1000000015 but has one decimal. 1e-8f would need eight and is held at seven, and 1.5e7f has
  // none even though it is often printed with an exponent.
  const Case cases[] = {
      {"quarter", 0.25f, 2},
      {"whole", 1.0f, 0},
      {"tenth", 0.1f, 1},
      {"negative", -2.5f, 1},
      {"ten thousandth", 0.0001f, 4},
      {"five ten thousandths", 0.0005f, 4},
      {"fifteen million", 1.5e7f, 0},
      {"huge", 1e20f, 0},
      {"many decimals", 0.123456789f, 7},
      {"tiny, capped", 1e-8f, 7},
      {"smallest float", std::numeric_limits<float>::denorm_min(), 7},
      {"largest float", -std::numeric_limits<float>::max(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RangeStep::Precision(c.value), c.precision) << c.name;
  }
  const RangeStep floats(0.0f, 1.0f, 0.05f, false);
  EXPECT_EQ(floats.m_Precision, 2);
  EXPECT_FALSE(floats.m_IsInt);
  const RangeStep ints(0, 10, 2, true);
  EXPECT_TRUE(ints.m_IsInt);
  EXPECT_EQ(ints.m_Precision, 0);
  EXPECT_EQ(ints.m_Step, 2.0f);
}

}  // namespace
}  // namespace Korvane::Extentions

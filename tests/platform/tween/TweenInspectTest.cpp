/*
 * Checks what the engine tells about a tween through its views: before and after the start, inside
 * a sequence, and once it has ended. The fixture's frames last a quarter second, so delays and
 * durations fall on whole frames and the times can be compared exactly. A view is a snapshot, so
 * the tests inspect again after stepping.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/tween/TweenEngine.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

TEST_F(TweenFixture, AViewShowsWhatATweenWasToldBeforeItStartsAndWhatItResolvedAfter) {
  node.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
  const TweenHandle move = tweens.MoveLocalAxis(
      node, Axis::X, 2.0f, {.duration = 1.0f, .delay = 0.5f, .relative = true, .id = 7});
  std::optional<TweenView> view = tweens.Inspect(move);
  ASSERT_TRUE(view.has_value());
  EXPECT_EQ(view->handle, move);
  EXPECT_EQ(view->channel, TweenChannel::LocalPositionAxis);
  EXPECT_EQ(view->target, &node);
  EXPECT_FALSE(view->started);
  EXPECT_EQ(view->end.x, 2.0f);  // the offset as given
  EXPECT_EQ(view->elapsed, 0.0f);
  EXPECT_EQ(view->id, 7);

  world.Step(2);  // the delay ends: the start is read
  view = tweens.Inspect(move);
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->started);
  EXPECT_EQ(view->start.x, 1.0f);
  // The offset has become a place: start 1 + offset 2 = 3.
  EXPECT_EQ(view->end.x, 3.0f);
  EXPECT_EQ(view->elapsed, 0.0f);
  world.Step(2);
  EXPECT_EQ(tweens.Inspect(move)->elapsed, 0.5f);
  // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way with the default quad-out ease: x = 1 +
  // 1.5 = 2.5.
  EXPECT_EQ(LocalX(), tweens.Inspect(move)->start.x + 0.75f * 2.0f);  // looking moved nothing
}

TEST_F(TweenFixture, ASpeedBasedTweenShowsTheDurationItFoundAtItsStart) {
  const TweenHandle move = tweens.MoveLocal(node, {0.0f, 3.0f, 4.0f}, {.speed = 2.0f});
  world.Step();
  const std::optional<TweenView> view = tweens.Inspect(move);
  ASSERT_TRUE(view.has_value());
  // The way is 5 long (3, 4, 5), and 5 / 2 per second = 2.5 s.
  EXPECT_EQ(view->duration, 2.5f);
  EXPECT_EQ(view->speed, 2.0f);
}

TEST_F(TweenFixture, ViewsOfAnObjectFindItsTweensInsideSequencesAndAsOwner) {
  SceneObject& owner = world.CreateObject("owner");
  SceneObject& other = world.CreateObject("other");
  const TweenHandle turn =
      tweens.RotateLocal(node, Vec3(0.0f, 90.0f, 0.0f), RotationPath::FullTurn, {.loops = 3});
  const TweenHandle leg = tweens.Scale(node, Vec3(2.0f), {.duration = 0.5f});
  const TweenHandle punch = tweens.Sequence({.owner = &owner}).AppendInterval(1.0f).Append(leg);
  // Belongs to neither object asked about below, so it must not appear in their lists.
  tweens.MoveLocalAxis(other, Axis::Y, 1.0f);

  const std::vector<TweenView> ofNode = tweens.InspectTweensOf(node);
  ASSERT_EQ(ofNode.size(), 2u);
  EXPECT_EQ(ofNode[0].handle, turn);
  EXPECT_EQ(ofNode[0].motion, TweenMotion::EulerTurn);
  EXPECT_EQ(ofNode[0].loops, 3);
  // One leg's end: three loops do not multiply the turn.
  EXPECT_EQ(ofNode[0].EndRotation(), RotationFromEuler({0.0f, 90.0f, 0.0f}));
  EXPECT_EQ(ofNode[1].handle, leg);
  EXPECT_EQ(ofNode[1].sequence, punch);

  const std::vector<TweenView> ofOwner = tweens.InspectTweensOf(owner);
  ASSERT_EQ(ofOwner.size(), 1u);
  EXPECT_EQ(ofOwner[0].motion, TweenMotion::Sequence);
  // A sequence moves nothing itself; it is found here through its owner.
  EXPECT_EQ(ofOwner[0].target, nullptr);
  EXPECT_EQ(ofOwner[0].duration, 1.5f);

  world.StepSeconds(1.25f);
  // 1.25 s less the 1 s interval before the leg.
  EXPECT_EQ(tweens.Inspect(leg)->elapsed, 0.25f);  // its place on the timeline
}

TEST_F(TweenFixture, AnEndedOrNullTweenHasNoView) {
  const TweenHandle move = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 0.25f});
  world.Step();
  EXPECT_FALSE(tweens.Inspect(move).has_value());
  EXPECT_FALSE(tweens.Inspect(TweenHandle{}).has_value());
  EXPECT_TRUE(tweens.InspectTweensOf(node).empty());
}

}  // namespace
}  // namespace platform

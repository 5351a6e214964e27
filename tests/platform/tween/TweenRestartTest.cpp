/*
 * Checks what restarting a running tween or sequence does: it plays again under the same handle
 * from time zero, with its delay, its loops and the start value it first read. The tests advance
 * time by hand through the world and then compare positions, scales and callback counts. Expected
 * values follow from the frame length: tests on TweenFixture move a quarter of a second per step,
 * while those that build their own TestWorld use its shorter default frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

// Local x scale after each of `frames` frames.
std::vector<float> ScaleCurve(testing::TestWorld& world, const SceneObject& visual, int frames) {
  std::vector<float> curve;
  for (int i = 0; i < frames; ++i) {
    // Steps before sampling, so the first entry is the value one frame on, and a second call
    // carries on where the last one stopped.
    world.Step();
    curve.push_back(visual.transform.LocalScale().x);
  }
  return curve;
}

TEST_F(TweenFixture, ARestartedMovePlaysItsDelayAndLoopsAgainFromItsFirstStart) {
  int completions = 0;
  const TweenHandle move = tweens.MoveLocalAxis(
      node, Axis::X, 1.0f,
      {.duration = 1.0f, .delay = 0.5f, .ease = Ease::Linear, .loops = 2, .onComplete = [&] {
         ++completions;
       }});
  world.Step(8);  // the delay, then half way through the second leg
  EXPECT_FLOAT_EQ(LocalX(), 0.5f);
  // Puts the node away from both 0 and 1, so the checks below can tell a remembered start from a
  // freshly read one.
  node.transform.SetLocalPosition({5.0f, 0.0f, 0.0f});
  EXPECT_TRUE(tweens.Restart(move));
  world.Step(1);
  EXPECT_EQ(LocalX(), 5.0f);  // the delay again
  world.Step(1);
  EXPECT_EQ(LocalX(), 0.0f);  // the start it read first, not the value now
  // 1.25 s after the restart: taking off the 0.5 s delay leaves 0.75 s of a 1 s leg.
  world.Step(3);
  EXPECT_FLOAT_EQ(LocalX(), 0.75f);
  // 1.75 s past the delay is 0.75 of the second leg; a leg running backwards would read 0.25 here.
  world.Step(4);
  EXPECT_FLOAT_EQ(LocalX(), 0.75f);  // both legs again
  EXPECT_EQ(completions, 0);
  world.Step(1);
  EXPECT_EQ(LocalX(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tweens.IsActive(move));
}

TEST(TweenRestart, ARestartedPunchRepeatsItsSwingAndEndsExactlyAtRest) {
  testing::TestWorld world;
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& icon = world.CreateObject("icon");
  icon.transform.SetLocalScale(Vec3(1.1f));
  const TweenHandle punch =
      tweens.PunchScale(icon, {.amount = Vec3(0.15f), .vibrato = 10}, {.duration = 0.15f});
  // Five frames of 1/60 s reach about 0.083 s of 0.15 s, so the icon is off its rest scale when
  // the restart comes.
  const std::vector<float> first = ScaleCurve(world, icon, 5);
  EXPECT_NE(icon.transform.LocalScale(), Vec3(1.1f));
  EXPECT_TRUE(tweens.Restart(punch));
  // The samples must match exactly, which they could not if the punch took the displaced scale as
  // its new rest.
  EXPECT_EQ(ScaleCurve(world, icon, 5), first);
  world.Step(5);
  EXPECT_EQ(icon.transform.LocalScale(), Vec3(1.1f));
  EXPECT_FALSE(tweens.IsActive(punch));
}

TEST(TweenRestart, ARestartedSequenceReproducesTheCurveOfAFreshOne) {
  testing::TestWorld world;
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& visual = world.CreateObject("visual");
  SceneObject& fresh = world.CreateObject("fresh");
  int completions = 0;
  const TweenHandle punch =
      TweenFixture::GatePunch(tweens, visual, {.onComplete = [&] { ++completions; }});
  world.Step(9);  // into the second leg
  EXPECT_TRUE(tweens.Restart(punch));
  // Starts on the same frame as the restart, so both punches see the same frame times and can be
  // compared for exact equality.
  TweenFixture::GatePunch(tweens, fresh);
  // The two legs last 0.2 s together, which is 12 frames; the 13th shows both at rest.
  for (int frame = 1; frame <= 13; ++frame) {
    world.Step();
    ASSERT_EQ(visual.transform.LocalScale(), fresh.transform.LocalScale()) << "frame " << frame;
  }
  EXPECT_EQ(visual.transform.LocalScale(), Vec3(1.0f));
  // Only the restarted punch has a callback, and its interrupted run must not count.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, ARestartedSequenceShowsLaterTweensAtTheirStartsAgain) {
  SceneObject& other = world.CreateObject("other");
  const TweenHandle seq = tweens.Sequence()
                              .Append(tweens.MoveLocalAxis(
                                  node, Axis::X, 1.0f, {.duration = 0.5f, .ease = Ease::Linear}))
                              .Append(tweens.MoveLocalAxis(
                                  other, Axis::Y, 1.0f, {.duration = 0.5f, .ease = Ease::Linear}));
  // At 0.75 s the first move is over and the second is 0.25 s into its 0.5 s.
  world.Step(3);
  EXPECT_FLOAT_EQ(other.transform.LocalPosition().y, 0.5f);
  EXPECT_TRUE(tweens.Restart(seq));
  world.Step(1);
  EXPECT_FLOAT_EQ(LocalX(), 0.5f);
  // The second move's turn comes only at 0.5 s, yet the object must already be back at its start
  // instead of keeping the 0.5 it had reached.
  EXPECT_EQ(other.transform.LocalPosition().y, 0.0f);
  world.Step(3);
  EXPECT_EQ(other.transform.LocalPosition().y, 1.0f);
  EXPECT_FALSE(tweens.IsActive(seq));
}

TEST_F(TweenFixture, OnlyActiveTweensOutsideSequencesRestart) {
  const TweenHandle ended = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 0.25f});
  const TweenHandle killed = tweens.MoveLocalAxis(node, Axis::Y, 1.0f);
  const TweenHandle inner = tweens.MoveLocalAxis(node, Axis::Z, 1.0f);
  const TweenHandle seq = tweens.Sequence().Append(inner);
  world.Step(1);
  tweens.Kill(killed);
  EXPECT_FALSE(tweens.Restart(ended));
  EXPECT_FALSE(tweens.Restart(killed));
  EXPECT_FALSE(tweens.Restart(TweenHandle{}));
  // The inner move is still active, but it belongs to the sequence, so only the sequence as a
  // whole can be restarted.
  EXPECT_FALSE(tweens.Restart(inner));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "tween restart"));
  EXPECT_TRUE(tweens.Restart(seq));
}

// Restarting from the update callback on the last frame wins over the completion.
TEST_F(TweenFixture, ATweenCanRestartItselfFromItsUpdateCallback) {
  struct Case {
    const char* name;
    bool sequence;
  };
  for (const Case c : {Case{"tween", false}, Case{"sequence", true}}) {
    SCOPED_TRACE(c.name);
    // The first case leaves x at 1, which would trigger the restart below before the second case
    // had moved at all.
    node.transform.SetLocalPosition(Vec3(0.0f));
    int restarts = 0;
    int completions = 0;
    TweenHandle self;
    // Captures self by reference because the handle exists only once the def has been handed over.
    // x is 0 until the first step, so Restart is not reached before self is set.
    TweenDef def{.onUpdate =
                     [&] {
                       if (LocalX() == 1.0f && restarts < 2) {
                         ++restarts;
                         EXPECT_TRUE(tweens.Restart(self));
                       }
                     },
                 .onComplete = [&] { ++completions; }};
    // The sequence gets its length from the appended move, so def carries only the callbacks
    // there; a single move needs the duration and ease in def itself.
    if (c.sequence) {
      self = tweens.Sequence(std::move(def))
                 .Append(tweens.MoveLocalAxis(node, Axis::X, 1.0f,
                                              {.duration = 0.5f, .ease = Ease::Linear}));
    } else {
      def.duration = 0.5f;
      def.ease = Ease::Linear;
      self = tweens.MoveLocalAxis(node, Axis::X, 1.0f, std::move(def));
    }
    world.Step(2);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(completions, 0);
    world.Step(1);
    EXPECT_FLOAT_EQ(LocalX(), 0.5f);
    // The first of these steps reaches 1 and restarts; the second is already 0.25 s into the third
    // run.
    world.Step(2);
    EXPECT_EQ(restarts, 2);
    // With two restarts used up the callback holds back, so the first of these steps completes the
    // run.
    world.Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tweens.IsActive(self));
  }
}

}  // namespace
}  // namespace platform

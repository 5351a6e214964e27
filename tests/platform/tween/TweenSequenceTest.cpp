/*
 * Checks how a sequence places tweens on one timeline and drives them: appended, joined and
 * inserted tweens, gaps, loops, kills and the lifetime of an owner. A tween is created first and
 * then handed to a sequence, which from then on decides when it plays. The tests step the world
 * and compare the animated transforms with values worked out from the timeline. On TweenFixture a
 * plain step is a quarter of a second, so most times are exact in binary and can be compared
 * without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

TEST(TweenSequenceWave, TwoSineLegsMakeOneHalfSineOfScale) {
  testing::TestWorld world;  // 1/60 s frames
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& visual = world.CreateObject("visual");
  int completions = 0;
  const TweenHandle punch =
      TweenFixture::GatePunch(tweens, visual, {.onComplete = [&] { ++completions; }});
  double t = 0.0;
  for (int frame = 1; frame <= 12; ++frame) {
    world.Step();
    t += 1.0 / 60.0;
    // Half a sine wave over 0.2 s: frame 6 is at 0.1 s and peaks at 1.1, frame 12 is back at 1.
    // The min stops rounding in t from running past the end.
    const double expected = 1.0 + 0.1 * std::sin(std::numbers::pi * std::min(t, 0.2) / 0.2);
    const Vec3 s = visual.transform.LocalScale();
    ASSERT_NEAR(s.x, expected, 1e-4) << "frame " << frame;
    ASSERT_EQ(s.x, s.y);
    ASSERT_EQ(s.x, s.z);
  }
  // The curve may be off by 1e-4 on the way, but the end must be exact, or repeated punches would
  // let the scale drift.
  EXPECT_EQ(visual.transform.LocalScale(), Vec3(1.0f));
  EXPECT_FALSE(tweens.IsActive(punch));
  EXPECT_EQ(completions, 1);
  world.Step(5);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, ARestartedPunchStartsOverFromRest) {
  TweenHandle punch = GatePunch(tweens, node);
  // RunFrame sets its own frame time, since a normal 0.25 s step would outlast the whole 0.2 s
  // punch.
  world.RunFrame(0.05f);
  tweens.Kill(punch);
  EXPECT_FALSE(tweens.IsActive(punch));
  // Puts the node back at rest by hand, so that the second punch begins from scale 1 as the first
  // did.
  node.transform.SetLocalScale(Vec3(1.0f));
  punch = GatePunch(tweens, node);
  world.RunFrame(0.05f);
  // 0.05 s of 0.2 s is a quarter of the half wave, sin(pi / 4), or about 1.071. Time carried over
  // from the killed punch would give 0.1 s and the peak, 1.1.
  EXPECT_NEAR(node.transform.LocalScale().x, 1.0f + 0.1f * std::sin(std::numbers::pi_v<float> / 4),
              1e-5f);
  world.RunFrame(0.2f);
  EXPECT_EQ(node.transform.LocalScale(), Vec3(1.0f));
}

TEST_F(TweenFixture, JoinInsertAndIntervalsPlaceTweensOnOneTimeline) {
  std::vector<float> endsAt;
  float clock = 0.0f;
  // The clock is advanced before each step, so a callback records the time at the end of the frame
  // it ran in.
  const auto mark = [&] { endsAt.push_back(clock); };
  // The x move fills 0 to 0.5 s and the joined y move starts with it and ends at 1 s. The interval
  // moves the end to 1.5 s, the z move waits 0.25 s more and runs from 1.75 to 2.25 s, and the
  // inserted scale fills 0.25 to 0.5 s whatever the order of the calls.
  const TweenHandle seq =
      tweens.Sequence()
          .Append(tweens.MoveLocalAxis(
              node, Axis::X, 1.0f, {.duration = 0.5f, .ease = Ease::Linear, .onComplete = mark}))
          .Join(tweens.MoveLocalAxis(node, Axis::Y, 1.0f,
                                     {.duration = 1.0f, .ease = Ease::Linear, .onComplete = mark}))
          .AppendInterval(0.5f)
          .Append(tweens.MoveLocalAxis(node, Axis::Z, 1.0f,
                                       {.duration = 0.5f, .delay = 0.25f, .onComplete = mark}))
          .Insert(0.25f,
                  tweens.Scale(node, Vec3(2.0f),
                               {.duration = 0.25f, .ease = Ease::Linear, .onComplete = mark}));
  for (int i = 0; i < 12; ++i) {
    clock += kFrame;
    world.Step();
    // The second step ends at 0.5 s: x has just arrived, y is half way and z has not begun.
    if (i == 1) {
      EXPECT_EQ(node.transform.LocalPosition(), Vec3(1.0f, 0.5f, 0.0f));
    }
  }
  EXPECT_EQ(endsAt, (std::vector<float>{0.5f, 0.5f, 1.0f, 2.25f}));
  EXPECT_EQ(node.transform.LocalPosition(), Vec3(1.0f));
  EXPECT_EQ(node.transform.LocalScale(), Vec3(2.0f));
  EXPECT_FALSE(tweens.IsActive(seq));
}

TEST_F(TweenFixture, SequencesLoopRestartingOrBackAndForth) {
  struct Case {
    LoopMode mode;
    float at;
    Vec3 expected;
  };
  // A 0.5 s leg of x, then a 1 s leg of y.
  const Case cases[] = {
      {LoopMode::Restart, 1.75f, {1.0f, 0.0f, 0.0f}},
      {LoopMode::Restart, 2.25f, {2.0f, 0.5f, 0.0f}},
      {LoopMode::BackAndForth, 2.25f, {2.0f, 0.5f, 0.0f}},
      {LoopMode::BackAndForth, 2.75f, {1.0f, 0.0f, 0.0f}},
      {LoopMode::BackAndForth, 3.25f, {1.0f, 0.0f, 0.0f}},
  };

  // One pass lasts 1.5 s. At 2.25 s a restarting loop is 0.75 s into its second pass: x is done
  // and y is at 0.25 of 2. Going back and forth, 2.75 s is 1.25 s into the way back, which shows
  // the pose of 0.25 s: x at 1 and y at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    node.transform.SetLocalPosition(Vec3(0.0f));
    const TweenHandle seq = tweens.Sequence({.loops = kEndless, .loopMode = c.mode})
                                .Append(tweens.MoveLocalAxis(
                                    node, Axis::X, 2.0f, {.duration = 0.5f, .ease = Ease::Linear}))
                                .Append(tweens.MoveLocalAxis(
                                    node, Axis::Y, 2.0f, {.duration = 1.0f, .ease = Ease::Linear}));
    world.StepSeconds(c.at);
    EXPECT_TRUE(Approximately(node.transform.LocalPosition(), c.expected));
    // An endless sequence would go on moving the node during the next case.
    tweens.Kill(seq);
  }
}

TEST_F(TweenFixture, KillingInsideASequenceLeavesThatTweenAlone) {
  SceneObject& other = world.CreateObject("other");
  const TweenHandle x =
      tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 1.0f, .ease = Ease::Linear});
  const TweenHandle seq = tweens.Sequence().Append(x).Join(
      tweens.MoveLocalAxis(other, Axis::X, 1.0f, {.duration = 1.0f, .ease = Ease::Linear}));
  world.Step(1);
  EXPECT_TRUE(tweens.IsActive(x));
  // The count is 1 because only the inner move targets node; the sequence around it plays on.
  EXPECT_EQ(tweens.KillTweensOf(node), 1);
  world.Step(1);
  EXPECT_FLOAT_EQ(LocalX(), 0.25f);
  EXPECT_FLOAT_EQ(other.transform.LocalPosition().x, 0.5f);
  // Completing the sequence takes the surviving move to its end but must not revive the killed
  // one, so node stays at 0.25.
  tweens.Kill(seq, KillMode::Complete);
  EXPECT_FLOAT_EQ(LocalX(), 0.25f);
  EXPECT_FLOAT_EQ(other.transform.LocalPosition().x, 1.0f);
}

TEST_F(TweenFixture, OnlyFreshTweensCanBePlaced) {
  const TweenHandle running = tweens.MoveLocalAxis(node, Axis::X, 1.0f);
  world.Step(1);
  const TweenHandle seq = tweens.Sequence();
  // Three refusals: a tween that has already played a frame, a sequence placed in itself, and a
  // target that is no sequence.
  EXPECT_FALSE(tweens.Append(seq, running));
  EXPECT_FALSE(tweens.Append(seq, seq));
  EXPECT_FALSE(tweens.Append(running, tweens.MoveLocalAxis(node, Axis::Y, 1.0f)));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "tween sequence"));
}

TEST_F(TweenFixture, ASequenceEndsWithItsOwner) {
  SceneObject& owner = world.CreateObject("owner");
  const TweenHandle inner = tweens.MoveLocalAxis(node, Axis::X, 1.0f);
  const TweenHandle seq = tweens.Sequence({.owner = &owner}).Append(inner);
  world.Step(1);
  // The inner move animates node, which stays alive, so it can only end here through its sequence.
  world.DestroyNow(owner);
  world.Step(1);
  EXPECT_FALSE(tweens.IsActive(seq) || tweens.IsActive(inner));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace platform

/*
 * Covers the ways a tween ends before its time: killed by handle, target, id or all at once, or
 * cut off when its target or owner is destroyed. A plain Kill leaves the value alone and runs no
 * callback, while KillMode::Complete writes the end value and runs onComplete. Slots are reused,
 * so a handle to an ended tween must read as inactive and must not reach the slot's next tween.
 * The later tests start, kill and throw from inside callbacks, while the engine is in the middle
 * of its work.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Component.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

TEST_F(TweenFixture, StoppingLeavesTheValueWhereItWasAndRunsNoCallback) {
  int calls = 0;
  const TweenHandle h = tweens.MoveLocalAxis(
      node, Axis::X, 4.0f,
      {.duration = 1.0f, .ease = Ease::Linear, .onComplete = [&] { ++calls; }});
  world.Step(1);
  tweens.Kill(h);
  EXPECT_FALSE(tweens.IsActive(h));
  // Two seconds are twice the tween's whole length, so a tween that still ran would show in x and
  // in calls.
  world.Step(8);
  EXPECT_FLOAT_EQ(LocalX(), 1.0f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenFixture, CompletingJumpsToTheEndAndRunsTheCallbackOnce) {
  struct Case {
    int loops;
    LoopMode mode;
    float end;
  };
  // Two back-and-forth legs finish where they began, at 0. An endless tween has no last leg;
  // killed during its first one, it ends at 4.
  const Case cases[] = {{1, LoopMode::Restart, 4.0f},
                        {2, LoopMode::BackAndForth, 0.0f},
                        {kEndless, LoopMode::BackAndForth, 4.0f}};
  for (const Case& c : cases) {
    node.transform.SetLocalPosition(Vec3(0.0f));
    int calls = 0;
    const TweenHandle h = tweens.MoveLocalAxis(
        node, Axis::X, 4.0f,
        {.duration = 1.0f, .loops = c.loops, .loopMode = c.mode, .onComplete = [&] { ++calls; }});
    world.Step(1);
    tweens.Kill(h, KillMode::Complete);
    // The handle is inactive by now, so the second kill must not run the callback again.
    tweens.Kill(h, KillMode::Complete);
    world.Step(2);
    EXPECT_FLOAT_EQ(LocalX(), c.end);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TweenFixture, CompletingATweenThatHasNotStartedReadsItsStartFirst) {
  node.transform.SetLocalPosition({5.0f, 0.0f, 0.0f});
  // No frame has passed, so the start has not been read yet. Completing must read the 5 first, or
  // the relative end of 5 + 2 = 7 would be wrong.
  tweens.Kill(tweens.MoveLocalAxis(node, Axis::X, 2.0f, {.relative = true}), KillMode::Complete);
  EXPECT_FLOAT_EQ(LocalX(), 7.0f);
}

TEST_F(TweenFixture, KillByTargetEndsOnlyThatTargetsTweensOwnersIncluded) {
  SceneObject& other = world.CreateObject("other");
  SceneObject& owner = world.CreateObject("owner");
  const TweenHandle mine = tweens.MoveLocalAxis(node, Axis::X, 1.0f);
  const TweenHandle owned = tweens.MoveLocalAxis(other, Axis::Y, 1.0f, {.owner = &node});
  const TweenHandle theirs = tweens.MoveLocalAxis(other, Axis::X, 1.0f, {.owner = &owner});
  // Two tweens count: the one that moves node, and the one on other that names node as its owner.
  // The third has the same target as the second but another owner, and stays.
  EXPECT_EQ(tweens.KillTweensOf(node), 2);
  EXPECT_FALSE(tweens.IsActive(mine));
  EXPECT_FALSE(tweens.IsActive(owned));
  EXPECT_TRUE(tweens.IsActive(theirs));
  EXPECT_EQ(tweens.KillTweensOf(node), 0);
}

TEST_F(TweenFixture, KillByIdAndKillAll) {
  SceneObject& other = world.CreateObject("other");
  int completions = 0;
  const TweenHandle a = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.id = 7});
  const TweenHandle b = tweens.MoveLocalAxis(other, Axis::X, 1.0f, {.id = 8});
  const TweenHandle c =
      tweens.MoveLocalAxis(other, Axis::Y, 2.0f, {.id = 8, .onComplete = [&] { ++completions; }});
  EXPECT_EQ(tweens.KillById(7), 1);
  EXPECT_FALSE(tweens.IsActive(a));
  // The tween with id 7 is already gone and is not counted again. Of the two left, only one has a
  // callback, hence a single completion.
  EXPECT_EQ(tweens.KillAll(KillMode::Complete), 2);
  EXPECT_FALSE(tweens.IsActive(b) || tweens.IsActive(c));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(other.transform.LocalPosition(), Vec3(1.0f, 2.0f, 0.0f));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, OldHandlesStayHarmlessAfterTheirSlotIsReused) {
  const TweenHandle old = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.duration = 0.25f});
  // The tween is finished after the first frame; the second gives the engine time to free its
  // slot.
  world.Step(2);
  const TweenHandle fresh = tweens.MoveLocalAxis(node, Axis::Y, 1.0f, {.duration = 1.0f});
  // The rest of the test means something only if the slot really was reused.
  EXPECT_EQ(fresh.slot, old.slot);
  EXPECT_FALSE(tweens.IsActive(old));
  tweens.Kill(old, KillMode::Complete);
  EXPECT_TRUE(tweens.IsActive(fresh));
  EXPECT_FALSE(tweens.IsActive(TweenHandle{}));
  // A default handle and one whose slot was never handed out here must both be ignored.
  tweens.Kill(TweenHandle{});
  tweens.Kill(TweenHandle{999, 1});
}

class Gauge : public Component {
 public:
  float fill = 0.0f;
};

TEST_F(TweenFixture, ADestroyedTargetEndsTheTweenQuietly) {
  SceneObject& doomed = world.CreateObject("doomed");
  SceneObject& later = world.CreateObject("later");
  Gauge& gauge = node.AddComponent<Gauge>();
  int callbacks = 0;
  const TweenHandle now =
      tweens.MoveLocal(doomed, Vec3(5.0f), {.duration = 2.0f, .onComplete = [&] { ++callbacks; }});
  const TweenHandle deferred =
      tweens.Scale(later, Vec3(5.0f), {.duration = 2.0f, .onComplete = [&] { ++callbacks; }});
  // The lambdas refer to gauge directly and must not run once it is destroyed. Passing gauge as
  // the target is what ties the tween's life to it.
  const TweenHandle accessor = tweens.AnimateFloat(
      gauge, [&gauge] { return gauge.fill; }, [&gauge](float v) { gauge.fill = v; }, 1.0f,
      {.duration = 2.0f, .onUpdate = [&] { ++callbacks; }});
  world.Step(1);
  // The accessor tween has already called onUpdate in the first frame; only calls after the
  // destruction matter.
  callbacks = 0;
  world.DestroyNow(doomed);
  world.Destroy(later);
  world.DestroyNow(gauge);
  world.Step(3);  // the memory of all three is reclaimed by now
  EXPECT_FALSE(tweens.IsActive(now) || tweens.IsActive(deferred) || tweens.IsActive(accessor));
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  // Completing would write end values into objects that no longer exist, so there must be nothing
  // left to complete.
  EXPECT_EQ(tweens.KillAll(KillMode::Complete), 0);
}

TEST_F(TweenFixture, ATweenEndsWithItsOwner) {
  SceneObject& owner = world.CreateObject("owner");
  const TweenHandle h = tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.owner = &owner});
  world.Step(1);
  // The moved node lives on, so only the loss of the owner can end the tween.
  world.DestroyNow(owner);
  world.Step(1);
  EXPECT_FALSE(tweens.IsActive(h));
}

TEST_F(TweenFixture, CallbacksCanStartAndKillTweensIncludingTheirOwn) {
  SceneObject& other = world.CreateObject("other");
  // Declared first so that the callback can capture it by reference. It is assigned before the
  // first Step, so it is valid when the callback runs.
  TweenHandle self;
  TweenHandle victim = tweens.MoveLocalAxis(other, Axis::Y, 1.0f, {.duration = 5.0f});
  std::vector<TweenHandle> spawned;
  // Kills itself and another, then starts more tweens than the pool holds (growing it while
  // the update walks it).
  self = tweens.MoveLocalAxis(
      node, Axis::X, 1.0f,
      {.duration = 5.0f, .onUpdate = [&] {
         tweens.Kill(self);
         tweens.Kill(victim);
         for (int i = 0; i < 100; ++i) {
           spawned.push_back(tweens.MoveLocalAxis(other, Axis::Z, 1.0f, {.duration = 0.25f}));
         }
       }});
  world.Step(1);
  EXPECT_FALSE(tweens.IsActive(self) || tweens.IsActive(victim));
  EXPECT_EQ(spawned.size(), 100u);
  EXPECT_EQ(other.transform.LocalPosition().z, 0.0f);  // they start counting next update
  world.Step(1);
  // The spawned tweens last exactly one frame, so all 100 have finished and left the pool.
  EXPECT_EQ(other.transform.LocalPosition().z, 1.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenFixture, CompletionCanChainTheNextTweenAndSurvivesAKillAllItStarts) {
  std::vector<int> order;
  TweenHandle second;
  tweens.MoveLocalAxis(node, Axis::X, 1.0f,
                       {.duration = 0.25f, .onComplete = [&] {
                          order.push_back(1);
                          // The completing tween is still inside its own callback here, so the
                          // lambda and its captures must survive until it returns. The next tween
                          // is created after this call and is therefore not killed by it.
                          tweens.KillAll();
                          second = tweens.MoveLocalAxis(
                              node, Axis::X, 3.0f,
                              {.duration = 0.25f, .onComplete = [&] { order.push_back(2); }});
                        }});
  world.Step(1);
  EXPECT_TRUE(tweens.IsActive(second));
  world.Step(1);
  EXPECT_FLOAT_EQ(LocalX(), 3.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenFixture, KillAllCompletingSparesTweensItsCallbacksStart) {
  TweenHandle started;
  tweens.MoveLocalAxis(node, Axis::X, 1.0f, {.onComplete = [&] {
                         started = tweens.MoveLocalAxis(node, Axis::Y, 1.0f);
                       }});
  // The tween started by the callback is not part of the count, so KillAll handles only what was
  // active when it was called.
  EXPECT_EQ(tweens.KillAll(KillMode::Complete), 1);
  EXPECT_TRUE(tweens.IsActive(started));
}

TEST_F(TweenFixture, AFailingCallbackAbortsOnlyItself) {
  SceneObject& other = world.CreateObject("other");
  tweens.MoveLocalAxis(node, Axis::X, 1.0f,
                       {.duration = 0.25f, .onUpdate = [] { throw std::runtime_error("boom"); }});
  tweens.MoveLocalAxis(other, Axis::X, 1.0f, {.duration = 0.25f});
  world.Step(1);
  // The value is written before the callback throws, so x still arrives. The exception is logged
  // as an error, and the other tween gets its update in the same frame.
  EXPECT_EQ(LocalX(), 1.0f);
  EXPECT_EQ(other.transform.LocalPosition().x, 1.0f);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace platform

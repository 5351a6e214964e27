/*
 * Drives a CharacterAnimator through small state graphs and checks when it changes state and how
 * far its clip has played. The tests raise triggers or set flags and numbers first, then step the
 * world, because the graph is evaluated during a step and not in the call itself. The fixture
 * holds one animator with the Runner graph; AnimatorPace builds its own to vary the speed of the
 * clip.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/render/CharacterAnimator.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// The order of the states matters, as the first one is where the animator starts. Run has two ways
// out: the Dead trigger, or speed below 0.1 together with grounded.
AnimationGraph Runner() {
  return {
      .states = {{.name = "Idle"},
                 {.name = "Run", .seconds = 0.5f},
                 {.name = "Dead", .loops = false}},
      .transitions = {
          {.from = "Idle", .to = "Run", .trigger = "Run"},
          {.from = "Run", .to = "Dead", .trigger = "Dead"},
          {.from = "Run",
           .to = "Idle",
           .conditions = {
               {.parameter = "speed", .test = AnimationCondition::Test::Below, .threshold = 0.1f},
               {.parameter = "grounded"}}}}};
}

class CharacterAnimatorTest : public ::testing::Test {
 protected:
  // Declared before animator, whose initializer creates an object in this world; the reference is
  // good only as long as the world lives.
  TestWorld world;
  CharacterAnimator& animator =
      world.CreateObject("model").AddComponent<CharacterAnimator>(Runner());
};

TEST_F(CharacterAnimatorTest, StartsInTheFirstStateAndATriggerMovesItOnAtTheNextLateStep) {
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.RaiseTrigger("Run");
  EXPECT_EQ(animator.CurrentState(), "Idle");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Run");
  EXPECT_FALSE(animator.IsRaised("Run"));
  // The step that changes the state already counts towards the new one. 14 more make 15/60 = 0.25
  // s, half of the 0.5 s clip.
  EXPECT_FLOAT_EQ(animator.StateTime(), 1.0f / 60.0f);
  world.Step(14);
  EXPECT_NEAR(animator.ClipProgress(), 0.5f, 1e-4f);
}

TEST_F(CharacterAnimatorTest, ATriggerWaitsUntilItsStateIsReached) {
  // No transition out of Idle uses this trigger, so it stays raised instead of being used up or
  // dropped.
  animator.RaiseTrigger("Dead");
  world.Step(3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_TRUE(animator.IsRaised("Dead"));
  animator.RaiseTrigger("Run");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Run");
  // One step takes one transition: Dead was raised all along, yet Run is held for a full step
  // before it.
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Dead");
  world.StepSeconds(3.0f);
  // Dead does not loop, so its progress stops at 1 instead of wrapping round.
  EXPECT_FLOAT_EQ(animator.ClipProgress(), 1.0f);
}

TEST_F(CharacterAnimatorTest, ConditionsOnFlagsAndNumbersAllHaveToHold) {
  animator.RaiseTrigger("Run");
  world.Step();
  // 0 is below 0.1, but grounded has not been set yet and counts as false, so the runner stays in
  // Run.
  animator.SetNumber("speed", 0.0f);
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Run");
  animator.SetFlag("grounded", true);
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(CharacterAnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
  animator.RaiseTrigger("Jump");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "no trigger 'Jump'"));
  AnimationGraph broken = Runner();
  // No state is called Fly. The warning comes when the graph is set, and raising the trigger later
  // leads nowhere.
  broken.transitions.push_back({.from = "Idle", .to = "Fly", .trigger = "Fly"});
  animator.SetGraph(broken);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "'Idle' -> 'Fly'"));
  animator.RaiseTrigger("Fly");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

// A stumble plays to its end before the run goes on, however early the way back is open.
TEST_F(CharacterAnimatorTest, ATransitionAfterTheClipWaitsForItToPlayThrough) {
  animator.SetGraph(
      {.states = {{.name = "Run"}, {.name = "Stumble", .seconds = 0.5f, .loops = false}},
       .transitions = {{.to = "Stumble", .trigger = "Stumble"},
                       {.from = "Stumble", .to = "Run", .afterClip = true}}});
  animator.RaiseTrigger("Stumble");
  world.Step();
  ASSERT_EQ(animator.CurrentState(), "Stumble");
  // The first step gave 1/60 s, so this reaches about 0.467 s of the 0.5 s clip; the next 0.1 s
  // carries it past the end.
  world.StepSeconds(0.45f);
  EXPECT_EQ(animator.CurrentState(), "Stumble");
  world.StepSeconds(0.1f);
  EXPECT_EQ(animator.CurrentState(), "Run");
}

struct PaceCase {
  const char* name;
  float pace;
  float progressAfterHalfASecond;
};

class AnimatorPace : public ::testing::TestWithParam<PaceCase> {};

// A run clip whose pace follows the speed: the clip moves on at the pace, the state's time at
// the game's; a pace below 0 or not a number holds the clip still rather than running it back.
TEST_P(AnimatorPace, MovesTheClipOnAtItsPaceParameter) {
  TestWorld world;
  auto& animator = world.CreateObject("model").AddComponent<CharacterAnimator>(
      AnimationGraph{.states = {{.name = "Run", .seconds = 1.0f, .paceParameter = "pace"}}});
  animator.SetNumber("pace", GetParam().pace);
  // 30 steps are 0.5 s of game time. For the 1 s clip, pace 2 gives a progress of 1 and pace 0.5
  // gives 0.25.
  world.Step(30);
  EXPECT_NEAR(animator.ClipProgress(), GetParam().progressAfterHalfASecond, 1e-4f);
  EXPECT_NEAR(animator.StateTime(), 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Paces, AnimatorPace,
    ::testing::Values(PaceCase{"Own", 1.0f, 0.5f}, PaceCase{"Double", 2.0f, 1.0f},
                      PaceCase{"Half", 0.5f, 0.25f}, PaceCase{"Still", 0.0f, 0.0f},
                      PaceCase{"Negative", -1.0f, 0.0f},
                      PaceCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace platform

/*
 * Puts a CharacterAnimator on an object in a simulated world, feeds it triggers and parameters,
 * and checks which state it has reached after stepping. Setting an input only records it; the
 * state moves during a later world.Step, so the tests set inputs first, step, and then read. The
 * fixture gives each test a fresh world and graph.
 */
#include <gtest/gtest.h>

#include "platform/render/CharacterAnimator.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

// The way back from Run to Idle has no trigger, only two conditions. The second leaves its test at
// the default, which holds once the flag is true.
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
  EXPECT_FLOAT_EQ(animator.StateTime(), 1.0f / 60.0f);
  // One frame was already counted on entering Run, so 14 more make 15/60 = 0.25 s, half of the 0.5
  // s clip.
  world.Step(14);
  EXPECT_NEAR(animator.ClipProgress(), 0.5f, 1e-4f);
}

TEST_F(CharacterAnimatorTest, ATriggerWaitsUntilItsStateIsReached) {
  animator.RaiseTrigger("Dead");
  world.Step(3);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  EXPECT_TRUE(animator.IsRaised("Dead"));
  // Only one transition is taken per step: Dead is already waiting, yet the animator rests in Run
  // for a step first.
  animator.RaiseTrigger("Run");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Run");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Dead");
  world.StepSeconds(3.0f);
  EXPECT_FLOAT_EQ(animator.ClipProgress(), 1.0f);
}

TEST_F(CharacterAnimatorTest, ConditionsOnFlagsAndNumbersAllHaveToHold) {
  animator.RaiseTrigger("Run");
  world.Step();
  // A speed of 0 is below 0.1, but grounded has not been set, so one condition alone must not
  // leave Run.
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
  broken.transitions.push_back({.from = "Idle", .to = "Fly", .trigger = "Fly"});
  animator.SetGraph(broken);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "'Idle' -> 'Fly'"));
  animator.RaiseTrigger("Fly");
  world.Step();
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

}  // namespace
}  // namespace platform

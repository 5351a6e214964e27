/*
 * Runs small coroutines on a host component and counts their steps to pin down when the scheduler
 * resumes, stops and frees them. A routine runs up to its first wait inside StartRoutine, and
 * world.Step then carries it on frame by frame. The routines report through references to locals
 * of the test, so those locals must live for as long as a routine can still be resumed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class Host : public Component {};

// Never ends by itself: the count is one for the start plus one for each time it is resumed.
Routine CountFrames(int& steps) {
  for (;;) {
    ++steps;
    co_await NextFrame{};
  }
}

Routine WaitThenMark(float seconds, bool& done) {
  co_await WaitSeconds{seconds};
  done = true;
}

TEST(Routines, FirstStepRunsInsideStartAndThenOncePerFrame) {
  TestWorld world;
  Host& host = world.CreateObject("h").AddComponent<Host>();
  int steps = 0;
  RoutineHandle handle = host.StartRoutine(CountFrames(steps));
  EXPECT_EQ(steps, 1);
  world.Step(3);
  EXPECT_EQ(steps, 4);
  host.StopRoutine(handle);
  world.Step(3);
  EXPECT_EQ(steps, 4);
  EXPECT_FALSE(handle);
}

TEST(Routines, WaitSecondsUsesGameTimeAndRespectsTimeScale) {
  TestWorld world(0.1f);
  Host& host = world.CreateObject("h").AddComponent<Host>();
  bool done = false;
  host.StartRoutine(WaitThenMark(0.5f, done));
  // A 0.1 s frame now yields 0.05 s of game time, so the wait of 0.5 s takes ten frames instead of
  // five.
  world.Time().timeScale = 0.5f;
  world.Step(9);  // 0.45 s of game time
  EXPECT_FALSE(done);
  world.Step(1);
  EXPECT_TRUE(done);
}

TEST(Routines, StopWithTheirComponentAndWithDeactivation) {
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  Host& host = world.CreateObject("h", &parent).AddComponent<Host>();
  int steps = 0;
  host.StartRoutine(CountFrames(steps));
  // No frame passes while the parent is off, yet the routine is gone for good: turning the parent
  // on again does not resume it, and the count stays at 1.
  parent.SetActive(false);
  parent.SetActive(true);
  world.Step(2);
  EXPECT_EQ(steps, 1);

  // This start brings the count to 2, and the frame at whose end the host is destroyed brings it
  // to 3.
  host.StartRoutine(CountFrames(steps));
  world.Destroy(host);  // at the end of the next frame, after one more step
  world.Step(3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, AnInactiveObjectStartsNoneAndSaysSo) {
  TestWorld world;
  SceneObject& object = world.CreateObject("sleeper");
  Host& host = object.AddComponent<Host>();
  object.SetActive(false);
  int steps = 0;
  EXPECT_FALSE(host.StartRoutine(CountFrames(steps)));
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "'sleeper' is inactive"));
}

TEST(Routines, DisablingTheComponentDoesNotStopThem) {
  TestWorld world;
  Host& host = world.CreateObject("h").AddComponent<Host>();
  int steps = 0;
  host.StartRoutine(CountFrames(steps));
  host.SetEnabled(false);
  world.Step(2);
  EXPECT_EQ(steps, 3);
}

Routine Inner(std::vector<int>& trace) {
  trace.push_back(2);
  co_await NextFrame{};
  trace.push_back(3);
}

Routine Outer(std::vector<int>& trace) {
  trace.push_back(1);
  co_await Inner(trace);
  trace.push_back(4);
  co_await EndOfFrame{};
  trace.push_back(5);
}

TEST(Routines, NestedRoutinesRunInlineAndEndOfFrameWaits) {
  TestWorld world;
  Host& host = world.CreateObject("h").AddComponent<Host>();
  std::vector<int> trace;
  host.StartRoutine(Outer(trace));
  EXPECT_EQ(trace, (std::vector<int>{1, 2}));
  // The start ran Outer and, inline, Inner up to its wait. This single frame finishes Inner with
  // 3, goes straight on in Outer with 4, and reaches the end-of-frame wait, which adds 5.
  world.Step();
  EXPECT_EQ(trace, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

// The handle comes by reference because the first step runs before StartRoutine has returned it.
// By step 2, one frame later, it is set. Stopping does not cut the running step short; the routine
// goes on to its next wait and is not resumed from there.
Routine StopsItself(Component& host, RoutineHandle& self, int& steps) {
  for (;;) {
    ++steps;
    if (steps == 2) {
      host.StopRoutine(self);
    }
    co_await NextFrame{};
  }
}

Routine DestroysOwner(Component& host, int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
  // The host must not be used after this call. The routine still reaches the wait below but is
  // never resumed, so the last increment does not run.
  host.GetWorld().DestroyNow(host.Owner());
  co_await NextFrame{};
  ++steps;
}

Routine Throws() {
  // Waits first, so the exception is thrown during a world step and not inside StartRoutine.
  co_await NextFrame{};
  throw std::runtime_error("routine failed");
}

Routine EndAtOnce(int& ended) {
  ++ended;
  co_return;
}

Routine AwaitManyInTurn(int count, int& ended) {
  for (int i = 0; i < count; ++i) {
    co_await EndAtOnce(ended);
  }
}

// The innermost routine ends first and sets 0, then each outer one raises the value by 1. Reaching
// the full depth therefore proves that the outermost routine was resumed and finished.
Routine NestDeep(int depth, int& deepest) {
  if (depth > 0) {
    co_await NestDeep(depth - 1, deepest);
  }
  deepest = std::max(deepest, depth);
}

// The hand-over between a routine and the ones it awaits goes through the scheduler, so long
// chains in a single step neither grow the stack nor lose a routine.
TEST(Routines, LongChainsOfNestedRoutinesRunInOneStep) {
  TestWorld world;
  Host& host = world.CreateObject("h").AddComponent<Host>();
  int ended = 0;
  // Neither chain ever waits for a frame, so both complete inside StartRoutine without a world
  // step.
  const RoutineHandle many = host.StartRoutine(AwaitManyInTurn(200000, ended));
  EXPECT_EQ(ended, 200000);
  EXPECT_FALSE(world.Routines().IsRunning(many));
  int deepest = -1;
  const RoutineHandle deep = host.StartRoutine(NestDeep(2000, deepest));
  EXPECT_EQ(deepest, 2000);
  EXPECT_FALSE(world.Routines().IsRunning(deep));
}

TEST(Routines, StoppingFromInsideAndFailuresAreSafe) {
  TestWorld world;
  Host& host = world.CreateObject("h").AddComponent<Host>();
  int steps = 0;
  RoutineHandle self;
  self = host.StartRoutine(StopsItself(host, self, steps));
  world.Step(3);
  EXPECT_EQ(steps, 2);

  int ownerSteps = 0;
  Host& doomed = world.CreateObject("d").AddComponent<Host>();
  doomed.StartRoutine(DestroysOwner(doomed, ownerSteps));
  world.Step(3);
  EXPECT_EQ(ownerSteps, 2);

  host.StartRoutine(Throws());
  world.Step(2);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "routine failed"));
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, ARoutineMadeAfterOneEndedTakesItsMemoryAgain) {
  TestWorld world;
  int steps = 0;
  // Release hands over the handle, so the test must destroy the coroutine itself.
  Routine::Handle first = CountFrames(steps).Release();
  // Kept where the optimizer cannot follow it: clang takes a new coroutine frame to differ from
  // any address it knows of, freed ones too, and would fold the comparison away.
  const volatile std::uintptr_t memory = reinterpret_cast<std::uintptr_t>(first.address());
  first.destroy();
  Routine::Handle second = CountFrames(steps).Release();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second.address()), memory);
  second.destroy();
}

TEST(Routines, OneMadeWithoutAWorldOrOutlivingItsWorldIsFreedSafely) {
  int steps = 0;
  Routine orphan = CountFrames(steps);
  std::optional<Routine> kept;
  {
    TestWorld world;
    Host& host = world.CreateObject("h").AddComponent<Host>();
    host.StartRoutine(CountFrames(steps));
    // Made while the world exists but freed after it is gone, whereas orphan was made before there
    // was one. Neither is started, and a routine does not run before that, so the final count of 1
    // comes from the started routine alone.
    kept.emplace(CountFrames(steps));
  }
  kept.reset();
  EXPECT_TRUE(orphan.IsValid());
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace platform

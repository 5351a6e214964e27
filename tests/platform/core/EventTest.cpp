/*
 * Checks who gets called when an event fires while its listeners change, fail or lose their owner.
 * Each test adds listeners that leave a trace in a list or a sum, invokes the event and compares
 * the trace.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

TEST(Events, ListenersRunInOrderAndChangesDuringInvokeAreSafe) {
  Event event;
  std::vector<int> calls;
  Connection second;
  event.Add([&] {
    calls.push_back(1);
    second.Disconnect();
    event.Add([&] { calls.push_back(3); });
  });
  // Connected after the first listener, which holds this variable by reference and disconnects it
  // before its turn comes.
  second = event.Connect([&] { calls.push_back(2); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  event.Invoke();
  // The first listener adds another 3 during this pass as well, but that one waits, so a single 3
  // shows.
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Events, ConnectionEndsWithScopeAndOutlivesTheSignal) {
  auto signal = std::make_unique<Signal<int>>();
  int total = 0;
  {
    Connection connection = signal->Connect([&](int v) { total += v; });
    signal->Invoke(2);
  }
  // The connection ended with its block, so the total stays 2 instead of reaching 7.
  signal->Invoke(5);
  EXPECT_EQ(total, 2);
  Connection late = signal->Connect([&](int v) { total += v; });
  signal.reset();
  EXPECT_FALSE(late.IsConnected());
}

TEST(Events, OwnerBoundListenerDropsWithItsOwner) {
  testing::TestWorld world;
  SceneObject& owner = world.CreateObject("owner");
  Event event;
  int calls = 0;
  event.Listen(owner, [&] { ++calls; });
  event.Invoke();
  world.DestroyNow(owner);
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Events, ListenerThatMeetsAMissingReferenceAbortsOnlyItsOwnCall) {
  testing::TestWorld world;
  Ref<SceneObject> gone = world.CreateObject("gone");
  world.DestroyNow(*gone);
  Event event;
  std::vector<int> calls;
  event.Add([&] { calls.push_back(1); });
  // The access through the dead reference fails before push_back runs, so this listener leaves no
  // number.
  event.Add([&] { calls.push_back(gone->Layer()); });
  event.Add([&] { calls.push_back(3); });
  EXPECT_NO_THROW(event.Invoke());
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "missing reference"));

  event.Add([&] { calls.push_back(4); });  // the signal is not left mid-invocation
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

}  // namespace
}  // namespace platform

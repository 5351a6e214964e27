/*
 * Checks how components that register themselves in static references behave when a second one
 * appears or the first one dies. Adding the component is all it takes to register, so the order of
 * creation decides who is held. The static references are not part of any test's world, so one
 * test can leave its mark on the next.
 */
#include <gtest/gtest.h>

#include "foundation/CORE.h"
#include "foundation/Debugger.h"
#include "foundation/SDK.h"
#include "foundation/Singleton.h"
#include "platform/testing/TestWorld.h"

namespace Korvane {
namespace {

using Main::CORE;
using platform::LogLevel;
using platform::testing::TestWorld;

// Passing itself as the argument gives this type its own base class, and with it an Instance that
// other singleton types don't share.
struct Manager : Tools::Singleton<Manager> {};

TEST(Registry, SdkOverwritesAndDebuggerKeepsTheFirstReferenceEvenDead) {
  TestWorld world;
  // This slot keeps the first reference it is given even when that one is dead, so a leftover from
  // an earlier test would block firstDebugger. The SDK slot is overwritten and needs no reset.
  CORE::DEBUG.Reset();
  auto& firstSdk = world.CreateObject("sdk1").AddComponent<Main::SDK>();
  auto& secondSdk = world.CreateObject("sdk2").AddComponent<Main::SDK>();
  EXPECT_EQ(CORE::SDK.Get(), &secondSdk);
  EXPECT_NE(CORE::SDK.Get(), &firstSdk);

  auto& firstDebugger = world.CreateObject("d1").AddComponent<Main::Debugger>();
  world.CreateObject("d2").AddComponent<Main::Debugger>();
  EXPECT_EQ(CORE::DEBUG.Get(), &firstDebugger);
  world.DestroyNow(firstDebugger.Owner());
  // The slot still holds the dead d1, so this newcomer is not taken in: the slot is held but not
  // alive.
  world.CreateObject("d3").AddComponent<Main::Debugger>();
  EXPECT_TRUE(CORE::DEBUG.IsHeld());
  EXPECT_FALSE(CORE::DEBUG.IsAlive());
}

TEST(Registry, SecondSingletonIsDestroyedWithTheErrorAndAFreshOneReplacesADeadOne) {
  TestWorld world;
  auto& first = world.CreateObject("first").AddComponent<Manager>();
  platform::SceneObject& holder = world.CreateObject("second");
  // The duplicate is already destroyed when AddComponent returns, so it is watched through a Ref,
  // which can be asked whether its target lives.
  platform::Ref<Manager> second(holder.AddComponent<Manager>());
  EXPECT_FALSE(second.IsAlive());
  EXPECT_TRUE(holder.IsAlive());  // the component alone
  EXPECT_EQ(Manager::Instance.Get(), &first);
  EXPECT_TRUE(
      world.Log().Contains(LogLevel::Error, "An instance of this singleton already exists."));

  world.DestroyNow(first);
  auto& third = world.CreateObject("third").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance.Get(), &third);
}

}  // namespace
}  // namespace Korvane

/*
 * Checks that a debug console opens once even if Start is called twice, using a recorder that
 * counts openings, and that the logging console reports its start in the world's log.
 */
#include <gtest/gtest.h>

#include "platform/services/DebugConsole.h"
#include "platform/services/DebugConsoleRecorder.h"
#include "platform/services/LoggingDebugConsole.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

TEST(DebugConsole, OpensOnceHoweverOftenStarted) {
  DebugConsoleRecorder console;
  EXPECT_FALSE(console.IsStarted());
  console.Start();
  console.Start();
  EXPECT_TRUE(console.IsStarted());
  EXPECT_EQ(console.OpenCount(), 1);
}

TEST(DebugConsole, TheDefaultSaysItStarted) {
  testing::TestWorld world;
  LoggingDebugConsole console;
  console.Start();
  EXPECT_TRUE(world.Log().Contains(LogLevel::Info, "Debug console started"));
}

}  // namespace
}  // namespace platform

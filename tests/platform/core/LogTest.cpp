#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

// Counts how often a line that names it is formatted.
struct Costly {
  int* formatted;
};

}  // namespace
}  // namespace platform

template <>
struct fmt::formatter<platform::Costly> : fmt::formatter<int> {
  auto format(const platform::Costly& costly, format_context& context) const {
    return fmt::formatter<int>::format(++*costly.formatted, context);
  }
};

namespace platform {
namespace {

// A formatted line allocates: a line the log drops must not be formatted at all.
TEST(Log, LinesBelowTheLevelAreNeitherKeptNorFormatted) {
  testing::TestWorld world;
  world.Log().SetLevel(LogLevel::Info);
  int formatted = 0;
  LogDebug("dropped {}", Costly{&formatted});
  world.Log().Debug("dropped {}", Costly{&formatted});
  EXPECT_EQ(formatted, 0);
  LogInfo("kept {}", Costly{&formatted});
  world.Log().Warning("kept {}", Costly{&formatted});
  EXPECT_EQ(formatted, 2);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Info, "kept 1"));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "kept 2"));
  EXPECT_FALSE(world.Log().Contains(LogLevel::Debug, "dropped"));
}

}  // namespace
}  // namespace platform

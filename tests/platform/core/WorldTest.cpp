/*
 * Checks which world World::Current gives while two exist, and that a log call naming no world
 * reaches that one. The worlds are destroyed in either order, and Current must then give the
 * survivor, not a pointer to the dead one. With none left it is null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

struct Teardown {
  const char* name;
  bool firstCreatedDiesFirst;
};

void PrintTo(const Teardown& teardown, std::ostream* out) {
  *out << teardown.name;
}

class RunningWorld : public ::testing::TestWithParam<Teardown> {};

TEST_P(RunningWorld, IsTheLatestThatStillExists) {
  auto first = std::make_unique<TestWorld>();
  auto second = std::make_unique<TestWorld>();
  EXPECT_EQ(World::Current(), second.get());

  // References to the owning pointers let one body test both orders. With false, second dies and
  // Current has to go back to first.
  std::unique_ptr<TestWorld>& doomed = GetParam().firstCreatedDiesFirst ? first : second;
  std::unique_ptr<TestWorld>& survivor = GetParam().firstCreatedDiesFirst ? second : first;
  doomed.reset();
  EXPECT_EQ(World::Current(), survivor.get());
  LogWarning("heard by {}", "the survivor");
  EXPECT_TRUE(survivor->Log().Contains(LogLevel::Warning, "heard by the survivor"));

  survivor.reset();
  EXPECT_EQ(World::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(World, RunningWorld,
                         ::testing::Values(Teardown{"ReverseOfCreation", false},
                                           Teardown{"OrderOfCreation", true}),
                         [](const ::testing::TestParamInfo<Teardown>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace platform

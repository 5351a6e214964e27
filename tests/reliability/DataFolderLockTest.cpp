#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ProgramProcess.h"
#include "ScratchFolder.h"
#include "app/reliability/DataFolderLock.h"

namespace app {
namespace {

using State = DataFolderLock::State;
using ::testing::HasSubstr;

TEST(DataFolderLock, OneHolderAtATimeAndFreeOnceLetGo) {
  const std::filesystem::path folder = testing::ScratchFolder("lock");
  std::optional<DataFolderLock> first(folder);
  EXPECT_EQ(first->Which(), State::Held);
  EXPECT_EQ(DataFolderLock(folder).Which(), State::TakenByAnother);
  first.reset();
  EXPECT_EQ(DataFolderLock(folder).Which(), State::Held);
}

// Where the folder cannot hold a lock file the game runs as it did without one.
TEST(DataFolderLock, AFolderWithoutRoomForTheLockFileHoldsNone) {
  const std::filesystem::path folder = testing::ScratchFolder("no-lock") / "missing";
  EXPECT_EQ(DataFolderLock(folder).Which(), State::Unavailable);
}

// A second copy of the game on a folder in use refuses it, naming it, and leaves it alone; once
// the folder is free the game runs on it.
TEST(DataFolderLock, ASecondCopyOfTheGameRefusesAFolderInUse) {
  const std::filesystem::path folder = testing::ScratchFolder("in-use");
  const std::string arguments = "--headless --frames 10 --data-dir '" + folder.string() + "'";
  {
    const DataFolderLock held(folder);
    ASSERT_EQ(held.Which(), State::Held);
    testing::ProgramProcess second(arguments);
    const testing::ProgramProcess::Ended refused = second.Finish();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output, "korvane: the data folder " + folder.string() +
                                  " is in use by another copy of the game; close that one or "
                                  "give this one another --data-dir\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db"));
  }
  testing::ProgramProcess free(arguments);
  const testing::ProgramProcess::Ended played = free.Finish();
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_THAT(played.output, HasSubstr("loaded: money"));
}

}  // namespace
}  // namespace app

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// A lock file that is not a file would be no lock: refused as a lock held is, with a warning
// that names it and what stands there, the saves untouched.
TEST(DataFolderLock, ALockFileThatIsNotAFileIsRefused) {
  struct Case {
    const char* found;
    void (*make)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"a folder",
       [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
      {"a FIFO", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    const std::filesystem::path folder = testing::ScratchFolder(c.found);
    c.make(folder / DataFolderLock::kFileName);
    const DataFolderLock lock(folder);
    EXPECT_EQ(lock.Which(), State::NotAFile) << c.found;
    EXPECT_EQ(lock.Found(), c.found);
    testing::ProgramProcess program("--headless --frames 10 --data-dir '" + folder.string() + "'");
    const testing::ProgramProcess::Ended refused = program.Finish();
    EXPECT_EQ(refused.exitCode, 1) << c.found;
    EXPECT_THAT(refused.output, HasSubstr("korvane: the lock file " +
                                          (folder / DataFolderLock::kFileName).string() + " is " +
                                          c.found + ", not a file"));
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db")) << c.found;
  }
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

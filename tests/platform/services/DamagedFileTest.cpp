/*
 * Checks that MoveAsideDamaged renames a damaged file, with its companion files, to a name stamped
 * with the given time, and returns the new path or nothing on failure. The tests work in a
 * temporary folder with a fixed time, so names can be compared exactly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/services/DamagedFile.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

// A leap day one second before midnight UTC, with a fraction that the stamp drops.
const auto kWhen = std::chrono::system_clock::time_point(
    sys_days(std::chrono::year(2024) / 2 / 29) + 23h + 59min + 59s + 250ms);

TEST(DamagedFile, MovesTheFileAndItsCompanionsUnderOneStamp) {
  const testing::TempFolder temp;
  const auto file = temp.Path() / "preferences.db";
  testing::WriteFile(file, "main");
  testing::WriteFile(temp.Path() / "preferences.db-wal", "wal");
  testing::WriteFile(temp.Path() / "preferences.db-shm", "shm");

  const auto moved = MoveAsideDamaged(file, kWhen);

  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->filename(), "preferences.db.damaged-20240229T235959Z");
  // The suffixes come after the stamp, so each companion is still named after the moved main file,
  // which is how SQLite finds them. The full listing also shows that no old name is left.
  EXPECT_EQ(temp.Entries(),
            (std::vector<std::string>{"preferences.db.damaged-20240229T235959Z",
                                      "preferences.db.damaged-20240229T235959Z-shm",
                                      "preferences.db.damaged-20240229T235959Z-wal"}));
  EXPECT_EQ(testing::ReadFile(*moved), "main");
  EXPECT_EQ(testing::ReadFile(temp.Path() / "preferences.db.damaged-20240229T235959Z-wal"), "wal");
}

TEST(DamagedFile, NeverOverwritesAnEarlierOne) {
  const testing::TempFolder temp;
  const auto file = temp.Path() / "preferences.db";
  testing::WriteFile(file, "first");
  // Using the same time twice forces a clash of names; the second move has to pick a free one by
  // adding -2.
  ASSERT_TRUE(MoveAsideDamaged(file, kWhen));
  testing::WriteFile(file, "second");

  const auto moved = MoveAsideDamaged(file, kWhen);

  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->filename(), "preferences.db.damaged-20240229T235959Z-2");
  EXPECT_EQ(testing::ReadFile(temp.Path() / "preferences.db.damaged-20240229T235959Z"), "first");
  EXPECT_EQ(testing::ReadFile(*moved), "second");
}

TEST(DamagedFile, ReportsAFileThatCannotMove) {
  // The world is here for its log, where the failure has to show up with the file's name.
  testing::TestWorld world;
  const testing::TempFolder temp;
  EXPECT_FALSE(MoveAsideDamaged(temp.Path() / "missing.db", kWhen));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "missing.db"));
}

}  // namespace
}  // namespace platform

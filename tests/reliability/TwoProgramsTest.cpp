/*
 * Runs the headless program in separate processes and judges them by exit code, printed text and
 * the SQLite file they leave behind. The preferences file is inspected from the test process only
 * after both runs have finished, and a later run then shows that the folder still loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "ProgramProcess.h"
#include "ScratchFolder.h"

namespace app {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  std::string verdict = "cannot open";
  // A read-only open doesn't create a missing file, so a folder without a store keeps the verdict
  // "cannot open" and fails the comparison with "ok".
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        database, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
          // Zero lets sqlite3_exec go on to the next row; a nonzero value would abort the query.
          return 0;
        },
        &verdict, nullptr);
  }
  // Runs after a failed open too, because SQLite can hand back a handle along with the error;
  // closing null does nothing.
  sqlite3_close_v2(database);
  return verdict;
}

// Two copies of the game saving into one folder at the same time: each plays to its end or
// refuses the folder clearly, the store stays whole, and a third copy starts from it.
TEST(TwoPrograms, OnOneDataFolderAtOnceLeaveTheStoreWhole) {
  const std::filesystem::path folder = testing::ScratchFolder("two-programs");
  const std::string arguments =
      "--headless --steer sine --frames 6000 --data-dir '" + folder.string() + "'";
  testing::ProgramProcess first(arguments);
  testing::ProgramProcess second(arguments);
  // Both processes are constructed before either is finished, so their runs can overlap.
  const testing::ProgramProcess::Ended ended[] = {first.Finish(), second.Finish()};

  int played = 0;
  for (const testing::ProgramProcess::Ended& run : ended) {
    if (run.exitCode == 0) {
      ++played;
      EXPECT_THAT(run.output, HasSubstr("headless: 6000 frames"));
    } else {
      EXPECT_THAT(run.output, HasSubstr(folder.string())) << "a refusal names the folder";
    }
    EXPECT_THAT(run.output, Not(HasSubstr("damaged")));
  }
  // One refusal is acceptable, two are not: somebody must have got the folder.
  EXPECT_GE(played, 1);
  EXPECT_EQ(IntegrityOf(folder / "preferences.db"), "ok");

  testing::ProgramProcess third("--headless --frames 10 --data-dir '" + folder.string() + "'");
  const testing::ProgramProcess::Ended after = third.Finish();
  EXPECT_EQ(after.exitCode, 0);
  EXPECT_THAT(after.output, HasSubstr("loaded: money"));
  EXPECT_THAT(after.output, Not(HasSubstr("damaged")));
  EXPECT_THAT(after.output, Not(HasSubstr("kept in memory")));
}

}  // namespace
}  // namespace app

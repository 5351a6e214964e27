// The file store when its file stops taking writes after it opened, and when the file it opens
// holds something other than the game's own table.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::TestWorld;

// Upper bound on a wait for the store's saves. The tests assert that the wait succeeded, so
// running out of it ends the test instead of letting later checks read unfinished work.
constexpr std::chrono::milliseconds kLongWait{30000};

// A second connection to the file, as another program would hold it.
class OtherConnection {
 public:
  // Opened without the create flag, so a missing file is not made here.
  explicit OtherConnection(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
  }
  // Closing rolls back a transaction this connection still holds, so a test that stops before its
  // mend leaves no lock behind.
  ~OtherConnection() { sqlite3_close_v2(database_); }
  OtherConnection(const OtherConnection&) = delete;
  OtherConnection& operator=(const OtherConnection&) = delete;

  // ASSERT_EQ leaves Run alone, not the test that called it: after a failed statement the caller
  // goes on, with the failure recorded.
  void Run(const char* sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message != nullptr ? message : "");
    // SQLite sets the message just on failure; after a success it is still null, which
    // sqlite3_free accepts.
    sqlite3_free(message);
  }
  // The committed value, -1 for none.
  int Committed(const char* key) {
    // Asked through this connection, not the store's, so a value the store merely holds in memory
    // does not show.
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(database_, "SELECT value FROM preferences WHERE key = ?", -1, &select,
                       nullptr);
    // SQLITE_STATIC makes no copy of the key, so it must stay alive until the statement is
    // finalized; the callers pass literals.
    sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
    // A missing row and a failed step both give -1, so a stored -1 could not be told from none.
    // The value is read as an integer: a stored 0.25 would come back as 0.
    const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
    // Finalizing also ends the read, so no read lock stays on the file between checks.
    sqlite3_finalize(select);
    return value;
  }

 private:
  sqlite3* database_ = nullptr;
};

// A way the file stops taking writes once the store has it open: what breaks it, the words of
// the failure the store must report, and what mends it.
struct WriteTrouble {
  // Also the suffix of the generated test's name, where GoogleTest takes letters, digits and
  // underscores, without spaces.
  const char* label;
  // Takes both sides, because a failure is either injected into the store's own writer or caused
  // through the other connection.
  void (*breakIt)(SqlitePreferenceStore& store, OtherConnection& other);
  // Looked for as a part of the text, both in SaveTrouble() and in the error log.
  const char* reported;
  void (*mend)(OtherConnection& other);

  friend void PrintTo(const WriteTrouble& trouble, std::ostream* out) { *out << trouble.label; }
};

class SqliteWriteTroubleTest : public ::testing::TestWithParam<WriteTrouble> {
 protected:
  // The store is given the folder alone; what it reports is read back from this world's log.
  TestWorld world;
  TempFolder temp;
  // Built from temp's path, so it has to be declared after temp.
  DataFolder folder{temp.Path()};
};

TEST_P(SqliteWriteTroubleTest, KeepsTheSavesForTheRunTellsOnceAndWritesThemWhenMended) {
  SqlitePreferenceStore store(folder);
  // Both keys get their rows while the file still works. The trigger case refuses updates, not
  // inserts, so the later saves must meet rows that exist.
  store.SetInt("LastLevel", 1);
  store.SetInt("Money", 130);
  // Nothing may be pending when the file breaks, or these first values would be caught up in the
  // failure.
  ASSERT_TRUE(store.WaitForSaves(kLongWait));
  // Declared after the store and so closed before it: if an assertion ends the test early, a held
  // lock is gone by the time the store closes.
  OtherConnection other(store.FilePath());
  GetParam().breakIt(store, other);

  // A won level and the pickups after it, while nothing reaches the file.
  {
    const PreferenceGroup won(store);
    store.SetInt("Money", 150);
    store.SetInt("LastLevel", 2);
  }
  store.SetInt("Money", 160);
  // A level's end tries again, to no avail yet.
  store.RetryFailedSaves();
  store.SetFloat("FIRE RATE", 0.25f);
  ASSERT_TRUE(store.WaitForSaves(kLongWait));
  // The store must answer with the new values although the file still holds 1 and 130.
  EXPECT_EQ(store.GetInt("LastLevel", 0), 2);
  EXPECT_EQ(store.GetInt("Money", 0), 160);
  EXPECT_EQ(store.GetFloat("FIRE RATE", 0.0f), 0.25f);
  EXPECT_NE(store.SaveTrouble().find(GetParam().reported), std::string::npos)
      << store.SaveTrouble();
  // The group's end and the retry both failed, yet the log may hold a single error: a repeated
  // failure is not told again.
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, GetParam().reported));
  // "not an error" is SQLite's text for a success code. Finding it would mean the message was
  // fetched when the connection no longer held the failure.
  EXPECT_FALSE(world.Log().Contains(LogLevel::Error, "not an error"));

  GetParam().mend(other);
  // The next group's end writes everything that waited, in one transaction.
  {
    const PreferenceGroup purchase(store);
    store.SetInt("FIRE RATE_Level", 1);
  }
  ASSERT_TRUE(store.WaitForSaves(kLongWait));
  // A write that succeeds must also clear the reported trouble.
  EXPECT_EQ(store.SaveTrouble(), "");
  EXPECT_EQ(other.Committed("LastLevel"), 2);
  EXPECT_EQ(other.Committed("Money"), 160);
  EXPECT_EQ(other.Committed("FIRE RATE_Level"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteWriteTroubleTest,
    ::testing::Values(WriteTrouble{"FullDisk",
                                   [](SqlitePreferenceStore& store, OtherConnection&) {
                                     // This case has an empty mend, so the injected failure must
                                     // last through the group's end and the retry, and be over
                                     // when the purchase group ends.
                                     store.Writer()->FailAfter(0, 2);
                                   },
                                   "disk is full", [](OtherConnection&) {}},
                      WriteTrouble{"LockedByAnotherProgram",
                                   [](SqlitePreferenceStore&, OtherConnection& other) {
                                     // IMMEDIATE takes the write lock at once; a plain BEGIN would
                                     // lock nothing until its first statement. The lock is held
                                     // until mend commits.
                                     other.Run("BEGIN IMMEDIATE");
                                   },
                                   "locked", [](OtherConnection& other) { other.Run("COMMIT"); }},
                      WriteTrouble{
                          "TriggerThatRefusesWrites",
                          [](SqlitePreferenceStore&, OtherConnection& other) {
                            // RAISE(ABORT) fails the statement with the given text, so the report
                            // must carry the trigger's own words.
                            other.Run(
                                "CREATE TRIGGER refuse BEFORE UPDATE ON preferences "
                                "BEGIN SELECT RAISE(ABORT, 'saving is refused'); END");
                          },
                          "saving is refused",
                          [](OtherConnection& other) { other.Run("DROP TRIGGER refuse"); }},
                      WriteTrouble{"TableSwappedForAView",
                                   [](SqlitePreferenceStore&, OtherConnection& other) {
                                     // The rows stay in "kept" while a view takes the name; SQLite
                                     // refuses to write to a view that has no INSTEAD OF trigger.
                                     other.Run("ALTER TABLE preferences RENAME TO kept");
                                     other.Run("CREATE VIEW preferences AS SELECT * FROM kept");
                                   },
                                   "view",
                                   [](OtherConnection& other) {
                                     // The view goes first, since the table cannot take its name
                                     // back while the view has it.
                                     other.Run("DROP VIEW preferences");
                                     other.Run("ALTER TABLE kept RENAME TO preferences");
                                   }}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(SqliteWriteTrouble, ClosingWritesWhatWaitedWhenTheDiskWorksAgain) {
  TestWorld world;
  TempFolder temp;
  const DataFolder folder(temp.Path());
  {
    SqlitePreferenceStore store(folder);
    // One failure is enough: the save of 40 fails, and the write made on closing finds the disk
    // working.
    store.Writer()->FailAfter(0, 1);
    store.SetInt("Money", 40);
    ASSERT_TRUE(store.WaitForSaves(kLongWait));
    // Shows that 40 was still waiting when the scope ended, so the value read below was written by
    // the closing.
    EXPECT_NE(store.SaveTrouble(), "");
  }
  const SqlitePreferenceStore reopened(folder);
  EXPECT_EQ(reopened.GetInt("Money", 0), 40);
}

// Files that hold something else under the name of the game's table, made by `sql` on a fresh
// file; whether the values of the table carry over to the fresh store.
struct Foreign {
  const char* label;
  // Run in order, and each statement must succeed.
  std::vector<const char*> sql;
  const char* reported;
  // Decides what Money reads after the move: the 70 from the old table, or the default 0.
  bool valuesCarried;

  friend void PrintTo(const Foreign& kind, std::ostream* out) { *out << kind.label; }
};

class SqliteForeignTableTest : public ::testing::TestWithParam<Foreign> {
 protected:
  std::filesystem::path File() const { return temp.Path() / "preferences.db"; }
  std::vector<std::string> MovedAside() const {
    std::vector<std::string> moved;
    for (const std::string& name : temp.Entries()) {
      // A database in WAL mode may have -wal and -shm files beside it; they are skipped so that
      // one moved database counts once.
      if (name.starts_with("preferences.db.damaged-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        moved.push_back(name);
      }
    }
    return moved;
  }

  TestWorld world;
  TempFolder temp;
  DataFolder folder{temp.Path()};
};

TEST_P(SqliteForeignTableTest, IsMovedAsideAndTheFreshStoreKeepsItsSaves) {
  {
    OtherConnection maker(File());
    sqlite3* raw = nullptr;
    sqlite3_open(File().c_str(), &raw);
    for (const char* sql : GetParam().sql) {
      ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK)
          << sql << ": " << sqlite3_errmsg(raw);
    }
    sqlite3_close(raw);
  }
  // Taken before the store opens the file, to prove later that moving it aside changed no byte.
  const std::string before = ReadFile(File());
  {
    SqlitePreferenceStore store(folder);
    // The store must not fall back to memory: a fresh file takes the place of the foreign one.
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, GetParam().reported));
    EXPECT_EQ(store.GetInt("Money", 0), GetParam().valuesCarried ? 70 : 0);
    store.SetInt("LastLevel", 4);
    // Had the rewrite trigger come along with the values, this update would end as 0 and the
    // reopened store would not read 90.
    store.SetInt("Money", 90);
  }
  EXPECT_FALSE(world.Log().Contains(LogLevel::Error, "not an error"));
  const std::vector<std::string> moved = MovedAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFile(temp.Path() / moved.front()), before);

  // The first opening logged an error. Clearing it leaves the count below to the reopening, which
  // must accept the fresh file as the game's own.
  world.Log().ClearRecent();
  const SqlitePreferenceStore reopened(folder);
  EXPECT_EQ(reopened.GetInt("LastLevel", 0), 4);
  EXPECT_EQ(reopened.GetInt("Money", 0), 90);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

// The values are carried over just where the table itself has the right shape and a trigger is the
// trouble. Without a primary key, Money can stand there twice, as 70 and as 5, so no single value
// is the right one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteForeignTableTest,
    ::testing::Values(
        Foreign{"View",
                {"CREATE TABLE money (key TEXT PRIMARY KEY, value)",
                 "INSERT INTO money VALUES ('Money', 70)",
                 "CREATE VIEW preferences AS SELECT key, value FROM money"},
                "a view named preferences",
                false},
        Foreign{"TableOfOtherColumns",
                {"CREATE TABLE preferences (name TEXT PRIMARY KEY, amount INTEGER, note TEXT)",
                 "INSERT INTO preferences VALUES ('Money', 70, '')"},
                "columns: name TEXT key, amount INTEGER, note TEXT",
                false},
        Foreign{"KeyThatIsNotTheKey",
                {"CREATE TABLE preferences (key TEXT, value)",
                 "INSERT INTO preferences VALUES ('Money', 70)",
                 "INSERT INTO preferences VALUES ('Money', 5)"},
                "not the game's",
                false},
        Foreign{"TriggerThatRewritesSaves",
                {"CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
                 "WITHOUT ROWID",
                 "INSERT INTO preferences VALUES ('Money', 70)",
                 "CREATE TRIGGER rewrite AFTER UPDATE ON preferences BEGIN "
                 "UPDATE preferences SET value = 0 WHERE key = 'Money'; END"},
                "triggers (rewrite)",
                true}),
    [](const auto& test) { return std::string(test.param.label); });

}  // namespace
}  // namespace platform

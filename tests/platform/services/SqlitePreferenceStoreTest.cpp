/*
 * Checks what the SQLite store does with its file: values survive a reopen, grouped writes arrive
 * together, a damaged file is moved aside, and a file that cannot be written is still read. Most
 * tests open a store in an inner scope, let its destructor close the file, then change or reopen
 * it. The outcome is read from the store, from the raw bytes, or through a second SQLite
 * connection. The TestWorld log shows whether a problem was reported as an error or as a warning.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services/SqlitePreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "tests/platform/services/PermissionBits.h"
#include "tests/platform/services/TempFolder.h"

namespace platform {
namespace {

using testing::PermissionBits;
using testing::ReadFile;
using testing::TempFolder;
using testing::TestWorld;
using testing::WriteFile;

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp.Path() / "preferences.db"; }
  // Gives the names of the files set aside after damage. The prefix also matches the moved
  // companions, which end in -wal or -shm, so one incident can yield several names.
  std::vector<std::string> MovedAside() const {
    std::vector<std::string> moved;
    for (const std::string& name : temp.Entries()) {
      if (name.starts_with("preferences.db.damaged-")) {
        moved.push_back(name);
      }
    }
    return moved;
  }

  TestWorld world;
  TempFolder temp;
  // Built from temp.Path(), so it has to stay below `temp`.
  DataFolder folder{temp.Path()};
};

TEST_F(SqlitePreferenceStoreTest, KeepsValuesAcrossAReopen) {
  {
    // The inner scope matters: the store must be closed before the second one opens, so that the
    // values come from the file and not from memory.
    SqlitePreferenceStore store(folder);
    store.SetInt("coins", 1250);
    store.SetFloat("volume", 0.75f);
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
  }
  SqlitePreferenceStore store(folder);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("coins", 0), 1250);
  EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.75f);
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

// Long enough for any healthy disk; the waits end as soon as the writes are done.
constexpr std::chrono::milliseconds kLongWait{30000};

// What another connection (or the next start, after a kill) finds on the file.
int CommittedInt(const std::filesystem::path& file, const char* key) {
  // A separate connection sees only committed data, so a write still queued or held in an open
  // group does not show. A missing key gives -1, which the tests tell apart from their saved
  // values.
  sqlite3* reader = nullptr;
  sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(reader, "SELECT value FROM preferences WHERE key = ?", -1, &select, nullptr);
  // SQLITE_STATIC makes SQLite use the caller's text without copying it, so `key` has to stay
  // valid until the statement is finalised.
  sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
  const int value = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
  // The order matters: sqlite3_close refuses with SQLITE_BUSY while a statement is still open.
  sqlite3_finalize(select);
  sqlite3_close(reader);
  return value;
}

TEST_F(SqlitePreferenceStoreTest, AGroupsWritesReachTheFileTogetherWhenItsOutermostScopeEnds) {
  SqlitePreferenceStore store(folder);
  store.SetInt("Money", 300);
  // Puts 300 in the file before the group starts, so the later check compares against a known
  // committed value.
  ASSERT_TRUE(store.WaitForSaves(kLongWait));
  {
    // The group lasts as long as this object, so it needs a name: an unnamed temporary would end
    // on the same line.
    const platform::PreferenceGroup purchase(store);
    store.SetInt("Money", 200);
    {
      // Ending a nested group must not save anything; only the end of `purchase` may.
      const platform::PreferenceGroup inner(store);
      store.SetInt("FIRE RATE_Level", 1);
    }
    // Waiting succeeds inside the open group although its writes are held back. The file therefore
    // still shows Money 300 and no level, while the store itself already answers 200.
    ASSERT_TRUE(store.WaitForSaves(kLongWait));
    EXPECT_EQ(CommittedInt(File(), "Money"), 300);
    EXPECT_EQ(CommittedInt(File(), "FIRE RATE_Level"), -1);
    EXPECT_EQ(store.GetInt("Money", 0), 200);
  }
  // The group has ended, but the writes may still be on their way, so the file is read only after
  // this wait.
  ASSERT_TRUE(store.WaitForSaves(kLongWait));
  EXPECT_EQ(CommittedInt(File(), "Money"), 200);
  EXPECT_EQ(CommittedInt(File(), "FIRE RATE_Level"), 1);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferenceStoreTest, CreatesAMissingDataFolder) {
  // Two levels are missing, so creating just the last folder would not be enough.
  const DataFolder nested(temp.Path() / "deep" / "er");
  SqlitePreferenceStore store(nested);
  store.SetInt("a", 1);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(std::filesystem::exists(nested.File("preferences.db")));
}

TEST_F(SqlitePreferenceStoreTest, AwkwardKeysAreStoredAsPlainText) {
  // Keys with quotes, SQL text, a placeholder, format marks, no characters or non-ASCII letters
  // have to come back unchanged. The explicit length 10 keeps the zero byte inside "nul\0inside";
  // a store that stopped at that byte would mix it up with the last key, "nul".
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "x'); DROP TABLE preferences; --", "a;b;c",           "?1", "%s%n{}",
      "",     "ключ 鍵",    std::string("nul\0inside", 10),    std::string("nul")};
  {
    SqlitePreferenceStore store(folder);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // Each key gets its own number from 100 up, so two keys merged into one would show, and none
      // equals the fallback -1.
      store.SetInt(keys[i], static_cast<int>(i) + 100);
    }
  }
  SqlitePreferenceStore store(folder);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key " << i;
  }
  // Deletes the key that contains SQL, then checks that its neighbour, and with it the table, is
  // still there.
  store.DeleteKey(keys[2]);
  EXPECT_FALSE(store.HasKey(keys[2]));
  EXPECT_TRUE(store.HasKey(keys[3]));
}

// One kind of damage. `make` gets the bytes of a healthy store and returns the bytes to put in its
// place.
struct Damage {
  const char* label;
  // Turns a good store file into a damaged one.
  std::string (*make)(const std::string& good);
  // When true, stale -wal and -shm files are laid beside the damaged file as well.
  bool withCompanions;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const Damage& c, std::ostream* out) {
  *out << c.label;
}

class SqliteDamagedStoreTest : public SqlitePreferenceStoreTest,
                               public ::testing::WithParamInterface<Damage> {};

TEST_P(SqliteDamagedStoreTest, IsMovedAsideAndAFreshStoreWorks) {
  {
    SqlitePreferenceStore store(folder);
    // The rows have to include key150 and key199, which the KeysOutOfOrder case looks for in the
    // file's bytes.
    for (int i = 0; i < 200; ++i) {
      store.SetInt("key" + std::to_string(i), i);
    }
  }
  // Read after the scope above has closed the store, so the bytes are those of a finished file.
  const std::string damaged = GetParam().make(ReadFile(File()));
  WriteFile(File(), damaged);
  // SQLite pairs these files with the database by name. Left in place, they would sit beside the
  // fresh store that takes over the name, so they have to move along with the damaged file.
  if (GetParam().withCompanions) {
    WriteFile(temp.Path() / "preferences.db-wal", "stale log");
    WriteFile(temp.Path() / "preferences.db-shm", "stale index");
  }

  {
    SqlitePreferenceStore store(folder);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(store.IsPersistent());
    // The fresh store starts empty: no rows are rescued from the damaged file.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("coins", 5);
  }
  // A second opening proves that the replacement is a real file and was not itself taken for
  // damaged.
  SqlitePreferenceStore reopened(folder);
  EXPECT_EQ(reopened.GetInt("coins", 0), 5);

  // Sorted, so the file itself comes before its companions.
  const std::vector<std::string> moved = MovedAside();
  ASSERT_FALSE(moved.empty());
  // The damaged file is kept byte for byte, not repaired or cut short.
  EXPECT_EQ(ReadFile(temp.Path() / moved.front()), damaged);
  if (GetParam().withCompanions) {
    EXPECT_EQ(ReadFile(temp.Path() / (moved.front() + "-wal")), "stale log");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteDamagedStoreTest,
    ::testing::Values(Damage{"ShortGarbage",
                             [](const std::string&) { return std::string("\x01garbage\xff"); },
                             false},
                      Damage{"LongGarbage",
                             [](const std::string& good) {
                               std::string bytes(good.size(), '\0');
                               for (std::size_t i = 0; i < bytes.size(); ++i) {
                                 // A fixed pattern of the same length as the good file, starting
                                 // 7, 138, 18. It lacks SQLite's header, and the remainder by 251
                                 // keeps each number within a byte.
                                 bytes[i] = static_cast<char>((i * 131 + 7) % 251);
                               }
                               return bytes;
                             },
                             true},
                      Damage{"GoodHeaderBrokenPages",
                             [](const std::string& good) {
                               std::string bytes = good;
                               // Page size is 4096: keep page 1 (header and schema), wreck the
                               // table's pages.
                               for (std::size_t i = 4096; i < bytes.size(); ++i) {
                                 bytes[i] = static_cast<char>(0xA5);
                               }
                               return bytes;
                             },
                             false},
                      Damage{"KeysOutOfOrder",
                             [](const std::string& good) {
                               // Two keys trade places: every row still reads, but the rows
                               // are out of key order, so lookups miss them.
                               std::string bytes = good;
                               // Both positions are looked up before either edit; after the first
                               // replacement, a search for "key199" could find the copy just
                               // written. The names are equally long, so no other byte moves and
                               // the page structure stays valid.
                               const std::size_t first = bytes.find("key150");
                               const std::size_t second = bytes.find("key199");
                               bytes.replace(first, 6, "key199");
                               bytes.replace(second, 6, "key150");
                               return bytes;
                             },
                             false}),
    [](const auto& test) { return std::string(test.param.label); });

// Ways a healthy store ends up where the game may not write it. Each makes the store at
// `folder`/`file` read-only and gives what undoes it at the end of the test, if anything.
struct ReadOnly {
  const char* label;
  // Returns null when there is nothing to undo; otherwise the returned object restores the
  // permissions when it is destroyed.
  std::unique_ptr<PermissionBits> (*make)(const std::filesystem::path& folder,
                                          const std::filesystem::path& file);

  friend void PrintTo(const ReadOnly& kind, std::ostream* out) { *out << kind.label; }
};

// The file format's write version (byte 18) above 2: SQLite itself treats the file as
// read-only, for root as well. Byte 19 is the journal kind: 2 the write-ahead log, 1 the
// rollback journal.
std::unique_ptr<PermissionBits> MarkWriteVersion(const std::filesystem::path& file, char journal) {
  std::string bytes = ReadFile(file);
  bytes[18] = 3;
  bytes[19] = journal;
  WriteFile(file, bytes);
  return nullptr;
}

class SqliteReadOnlyStoreTest : public SqlitePreferenceStoreTest,
                                public ::testing::WithParamInterface<ReadOnly> {};

TEST_P(SqliteReadOnlyStoreTest, IsReadInPlaceAndKeepsTheRunsWritesInMemoryWithOneWarning) {
  {
    SqlitePreferenceStore store(folder);
    store.SetInt("LastLevel", 12);
    store.SetInt("Money", 4500);
    store.SetFloat("FIRE RATE", 0.25f);
  }
  // Kept in the test's own scope so that the restriction covers the whole run below and is lifted
  // before the fixture removes its folder.
  const std::unique_ptr<PermissionBits> bits = GetParam().make(temp.Path(), File());
  // `bits` is null for the cases that edit the file's header, and those run for root too. Only the
  // permission cases can be skipped.
  if (bits && !bits->Enforced()) {
    GTEST_SKIP() << "running as root without the right to give up permission overrides";
  }
  // Taken after `make`, which may itself change the file, so the comparison at the end covers only
  // what the store did.
  const std::string before = ReadFile(File());

  {
    SqlitePreferenceStore store(folder);
    // The saved values have to come from the read-only file, not from fallbacks.
    EXPECT_EQ(store.GetInt("LastLevel", 0), 12);
    EXPECT_EQ(store.GetInt("Money", 0), 4500);
    EXPECT_EQ(store.GetFloat("FIRE RATE", 0.0f), 0.25f);
    // From here on, changes live in memory on top of the file's values: a read gives the new value
    // first.
    store.SetInt("Money", 0);
    store.SetFloat("FIRE RATE", 1.0f);
    EXPECT_EQ(store.GetInt("Money", -1), 0);
    EXPECT_EQ(store.GetFloat("FIRE RATE", 0.0f), 1.0f);
    // The row cannot be removed from the file, so the store has to remember the deletion and hide
    // the value that is still there.
    store.DeleteKey("LastLevel");
    EXPECT_FALSE(store.HasKey("LastLevel"));
    store.DeleteAll();
    EXPECT_TRUE(store.IsReadOnly());
  }
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 0u);
  // Two saves, a delete and a DeleteAll still give one warning, so a read-only store does not fill
  // the log.
  EXPECT_EQ(world.Log().Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "read-only"));
  // Being unwritable must not be taken for damage, or a healthy store would be moved away.
  EXPECT_TRUE(MovedAside().empty());
  EXPECT_EQ(ReadFile(File()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SqliteReadOnlyStoreTest,
    ::testing::Values(ReadOnly{"WriteVersionAboveTwoWithTheLog",
                               [](const std::filesystem::path&, const std::filesystem::path& file) {
                                 // Journal kind 2 is the write-ahead log and 1, in the next case,
                                 // is the rollback journal, so both ways of reading a read-only
                                 // file are covered.
                                 return MarkWriteVersion(file, 2);
                               }},
                      ReadOnly{"WriteVersionAboveTwoWithTheJournal",
                               [](const std::filesystem::path&, const std::filesystem::path& file) {
                                 return MarkWriteVersion(file, 1);
                               }},
                      ReadOnly{"FileMode444",
                               [](const std::filesystem::path&, const std::filesystem::path& file) {
                                 using std::filesystem::perms;
                                 return std::make_unique<PermissionBits>(
                                     file,
                                     perms::owner_read | perms::group_read | perms::others_read);
                               }},
                      ReadOnly{
                          "ReadOnlyFolder",
                          [](const std::filesystem::path& folder, const std::filesystem::path&) {
                            using std::filesystem::perms;
                            // The owner can list the folder and open the existing file, but cannot
                            // create files in it, which SQLite needs for its log or journal.
                            return std::make_unique<PermissionBits>(
                                folder, perms::owner_read | perms::owner_exec);
                          }}),
    [](const auto& test) { return std::string(test.param.label); });

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
  // A regular file takes the place of the data folder, so the folder can be neither opened nor
  // created, for root as well.
  WriteFile(temp.Path() / "blocked", "a file where the folder should be");
  SqlitePreferenceStore store(DataFolder(temp.Path() / "blocked"));
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "kept in memory"));
  // With no file behind it, the store still has to answer with what was saved during the run.
  store.SetInt("coins", 9);
  EXPECT_EQ(store.GetInt("coins", 0), 9);
  // The file in the way is left as it was, not replaced by a folder.
  EXPECT_EQ(ReadFile(temp.Path() / "blocked"), "a file where the folder should be");
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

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
using testing::WriteFile;

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return temp.Path() / "preferences.db"; }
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
  DataFolder folder{temp.Path()};
};

TEST_F(SqlitePreferenceStoreTest, KeepsValuesAcrossAReopen) {
  {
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

TEST_F(SqlitePreferenceStoreTest, CreatesAMissingDataFolder) {
  const DataFolder nested(temp.Path() / "deep" / "er");
  SqlitePreferenceStore store(nested);
  store.SetInt("a", 1);
  EXPECT_TRUE(store.IsPersistent());
  EXPECT_TRUE(std::filesystem::exists(nested.File("preferences.db")));
}

TEST_F(SqlitePreferenceStoreTest, AwkwardKeysAreStoredAsPlainText) {
  const std::vector<std::string> keys = {
      "it's", "\"quoted\"", "x'); DROP TABLE preferences; --", "a;b;c",           "?1", "%s%n{}",
      "",     "ключ 鍵",    std::string("nul\0inside", 10),    std::string("nul")};
  {
    SqlitePreferenceStore store(folder);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      store.SetInt(keys[i], static_cast<int>(i) + 100);
    }
  }
  SqlitePreferenceStore store(folder);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(store.GetInt(keys[i], -1), static_cast<int>(i) + 100) << "key " << i;
  }
  store.DeleteKey(keys[2]);
  EXPECT_FALSE(store.HasKey(keys[2]));
  EXPECT_TRUE(store.HasKey(keys[3]));
}

struct Damage {
  const char* label;
  // Turns a good store file into a damaged one.
  std::string (*make)(const std::string& good);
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
    for (int i = 0; i < 200; ++i) {
      store.SetInt("key" + std::to_string(i), i);
    }
  }
  const std::string damaged = GetParam().make(ReadFile(File()));
  WriteFile(File(), damaged);
  if (GetParam().withCompanions) {
    WriteFile(temp.Path() / "preferences.db-wal", "stale log");
    WriteFile(temp.Path() / "preferences.db-shm", "stale index");
  }

  {
    SqlitePreferenceStore store(folder);
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "is damaged"));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("coins", 5);
  }
  SqlitePreferenceStore reopened(folder);
  EXPECT_EQ(reopened.GetInt("coins", 0), 5);

  // Sorted, so the file itself comes before its companions.
  const std::vector<std::string> moved = MovedAside();
  ASSERT_FALSE(moved.empty());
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
                             false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlitePreferenceStoreTest, AFolderThatCannotHoldTheFileKeepsValuesInMemory) {
  WriteFile(temp.Path() / "blocked", "a file where the folder should be");
  SqlitePreferenceStore store(DataFolder(temp.Path() / "blocked"));
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "kept in memory"));
  store.SetInt("coins", 9);
  EXPECT_EQ(store.GetInt("coins", 0), 9);
  EXPECT_EQ(ReadFile(temp.Path() / "blocked"), "a file where the folder should be");
}

}  // namespace
}  // namespace platform

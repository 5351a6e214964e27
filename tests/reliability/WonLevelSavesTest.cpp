#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchFolder.h"
#include "SteeredGame.h"
#include "content/TutorialHints.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace app {
namespace {

using Committed = std::map<std::string, std::string>;

// Long enough for any healthy disk; the waits end as soon as the writes are done.
constexpr std::chrono::milliseconds kLongWait{30000};

// Another connection to the preferences file: what a process opening it now would find.
class Observer {
 public:
  explicit Observer(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &raw_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~Observer() { sqlite3_close_v2(raw_); }
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  // Each call runs a fresh query and finalizes it, which ends its read transaction; a statement
  // left open would pin the old snapshot and hide later commits. Values are cast to text so that
  // numbers can be compared with std::to_string results.
  Committed Read() const {
    Committed committed;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw_, "SELECT key, CAST(value AS TEXT) FROM preferences", -1, &select,
                       nullptr);
    while (sqlite3_step(select) == SQLITE_ROW) {
      committed[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    }
    sqlite3_finalize(select);
    return committed;
  }

 private:
  sqlite3* raw_ = nullptr;
};

// The game's store, noting after each write which frame made it and what the other connection
// found committed at that moment.
class WatchedStore final : public platform::PreferenceStore {
 public:
  struct Write {
    std::uint64_t frame;
    std::string key;
    Committed seen;
  };

  // Members are initialised in declaration order, so the store opens the folder before the
  // observer does; the observer's read-only connection could not create the file itself.
  WatchedStore(const std::filesystem::path& folder, const platform::World& world)
      : store_(platform::DataFolder::Locate(folder)),
        observer_(folder / platform::SqlitePreferenceStore::kFileName),
        world_(world) {}

  int GetInt(std::string_view key, int fallback) const override {
    return store_.GetInt(key, fallback);
  }
  float GetFloat(std::string_view key, float fallback) const override {
    return store_.GetFloat(key, fallback);
  }
  void SetInt(std::string_view key, int value) override {
    store_.SetInt(key, value);
    Noted(key);
  }
  void SetFloat(std::string_view key, float value) override {
    store_.SetFloat(key, value);
    Noted(key);
  }
  bool HasKey(std::string_view key) const override { return store_.HasKey(key); }
  void DeleteKey(std::string_view key) override {
    store_.DeleteKey(key);
    Noted(key);
  }
  void DeleteAll() override {
    store_.DeleteAll();
    Noted("*");
  }
  void BeginGroup() override { store_.BeginGroup(); }
  void EndGroup() override { store_.EndGroup(); }
  bool WaitForSaves(std::chrono::milliseconds limit) override { return store_.WaitForSaves(limit); }

  // What the file holds once the writes handed over so far are on it.
  Committed OnDisk() {
    store_.WaitForSaves(kLongWait);
    return observer_.Read();
  }
  const std::vector<Write>& Writes() const { return writes_; }

 private:
  void Noted(std::string_view key) {
    writes_.push_back({world_.Time().frameCount, std::string(key), OnDisk()});
  }

  platform::SqlitePreferenceStore store_;
  Observer observer_;
  const platform::World& world_;
  std::vector<Write> writes_;
};

// A first level played to its finish: the frame that wins it saves the stop's money, the level,
// the tutorial flag, the best row and its marker, and another connection sees none of them
// until the last is written, then all of them.
TEST(WonLevel, ItsSavesReachTheFileTogether) {
  const std::filesystem::path folder = testing::ScratchFolder("WonLevel");
  testing::SteeredGame game(folder);
  using Korvane::Main::CORE;
  platform::World& world = game.World();
  ASSERT_TRUE(game.StartLevel());
  auto store = std::make_shared<WatchedStore>(folder, world);
  world.SetService<platform::PreferenceStore>(store);
  // A player the on-screen tutorial has taught everything: this win finishes the tutorial.
  for (const Korvane::Content::Hint& hint : Korvane::Content::Hints()) {
    store->SetInt(hint.key, 1);
  }

  Committed before;
  for (int i = 0; i < 10'000 && CORE::DATA->GameState() != Korvane::Main::GameStates::Win; ++i) {
    before = store->OnDisk();
    game.Frame();
  }
  ASSERT_EQ(CORE::DATA->GameState(), Korvane::Main::GameStates::Win);
  const Committed after = store->OnDisk();
  std::uint64_t won = 0;
  for (const WatchedStore::Write& write : store->Writes()) {
    if (write.key == "LastLevel") {
      won = write.frame;
    }
  }

  std::vector<std::string> keys;
  for (const WatchedStore::Write& write : store->Writes()) {
    if (write.frame != won) {
      continue;
    }
    keys.push_back(write.key);
    EXPECT_EQ(write.seen, before) << "seen after the write of " << write.key;
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"Money", "LastLevel", "TutorialFinished", "HIGH_SCORE",
                                            "HIGH_SCORE.POSITIONZ"}));
  EXPECT_EQ(after.at("LastLevel"), "1");
  EXPECT_EQ(after.at("TutorialFinished"), "1");
  EXPECT_EQ(after.at("HIGH_SCORE"), std::to_string(store->GetInt("HIGH_SCORE", 0)));
  EXPECT_TRUE(after.contains("HIGH_SCORE.POSITIONZ"));
  EXPECT_EQ(after.at("Money"), std::to_string(CORE::DATA->Money()));
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace app

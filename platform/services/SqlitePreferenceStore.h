#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/SqliteStatement.h"

namespace platform {

// The preference store on disk: an SQLite file in write-ahead-log mode with full sync, each
// write its own committed transaction, so a crash or a power cut keeps every finished write.
// The value column carries no type, so SQLite keeps each value's kind as it was bound.
//
// A file that cannot be opened or checked (garbage, damaged pages, no permission) is moved
// aside with its companions, never deleted, and a fresh file starts in its place; if even that
// fails, the values live in memory for this run. Either way there is a logged error and the
// game goes on. A file locked by another running copy of the game is left alone.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.db";

  // Opens or creates `folder`/preferences.db, creating the folder if needed.
  explicit SqlitePreferenceStore(const DataFolder& folder);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& FilePath() const { return path_; }
  // False when the values live in memory only, after the file could not be used.
  bool IsPersistent() const { return persistent_; }

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;

  struct Opened {
    Database database;
    int code;
    std::string problem;
  };

  static Opened Open(const std::string& target);
  void Adopt(Database database, bool persistent);
  void KeepInMemory(std::string_view reason);
  // Runs a write to its end, which commits it, and logs a failure.
  void Finish(SqliteStatement& statement, std::string_view action, std::string_view key);
  void ReportFailure(std::string_view action, std::string_view key) const;

  std::filesystem::path path_;
  bool persistent_ = false;
  // Declared before the statements, which must be finalised before it closes.
  Database database_;
  // Reads reset the statement before returning, so mutable here changes no visible state.
  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
};

}  // namespace platform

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
// A file that SQLite reports as damaged (not a database, corrupt pages, a failed integrity
// check) is moved aside with its companions, never deleted, and a fresh file starts in its
// place; if even that fails, the values live in memory for this run. A healthy file the game
// may not write (read-only file or folder, an immutable file, a file SQLite marks read-only)
// is opened read-only: its values are read, the file is left exactly where it is, and writes
// are refused with one warning for the run. Any other failure (a file locked by another
// running copy of the game, unreadable, a failing disk) leaves the file alone and keeps the
// values in memory for this run, with a logged error.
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
  // True when the file is read but never written.
  bool IsReadOnly() const { return readOnly_; }

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override;
  void EndGroup() override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;

  // How a connection may use the file: read and write it; only read it, sharing it with other
  // connections; or read it as it stands, where SQLite cannot keep its shared index beside it.
  enum class Access { ReadWrite, ReadOnly, ReadAsItStands };

  struct Opened {
    Database database;
    int code;
    std::string problem;
  };

  static Opened Open(const std::filesystem::path& file, Access access);
  // The file opened read-only, by the first access that works; its failure otherwise.
  Opened OpenReadOnly() const;
  void Adopt(Database database, bool persistent, bool readOnly);
  void MoveAsideAndStartFresh(std::string_view problem);
  void KeepInMemory(std::string_view reason);
  // Runs a write to its end, which commits it, and logs a failure.
  void Finish(SqliteStatement& statement, std::string_view action, std::string_view key);
  void ReportFailure(std::string_view action, std::string_view key) const;

  std::filesystem::path path_;
  bool persistent_ = false;
  bool readOnly_ = false;
  bool warnedReadOnly_ = false;
  int groupDepth_ = 0;
  // Declared before the statements, which must be finalised before it closes.
  Database database_;
  // Reads reset the statement before returning, so mutable here changes no visible state.
  mutable SqliteStatement select_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement eraseAll_;
};

}  // namespace platform

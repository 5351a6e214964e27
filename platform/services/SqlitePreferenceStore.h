#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/DataFolder.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/PreferenceValues.h"
#include "platform/services/SqliteDatabase.h"
#include "platform/services/SqlitePreferenceWriter.h"

namespace platform {

// The preference store on disk: an SQLite file in write-ahead-log mode with full sync. Its
// values are read into memory when it opens and read from there; each write changes them at
// once and goes to the file on a writer thread (SqlitePreferenceWriter), in order, one
// transaction per write or group, so a frame never waits for the disk. The value column carries
// no type, so SQLite keeps each value's kind as it was bound.
//
// The file must hold the game's own table (its two columns and its key), nothing else under its
// name and no trigger on it. A file that SQLite reports as damaged (not a database, corrupt
// pages, a failed integrity check) or that is not the game's is moved aside with its
// companions, never deleted, and a fresh file starts in its place (a table of the game's own
// with triggers gives its values to the fresh one); if even that fails, the values live in
// memory for this run. A healthy file the game may not write (read-only file or folder, an
// immutable file, a file SQLite marks read-only) is opened read-only and left exactly where it
// is; the run's writes stay in memory, with one warning. Any other failure at the open (a file
// locked by another running copy of the game, unreadable, a failing disk) leaves the file alone
// and keeps the values in memory for this run, with a logged error. A write that fails later
// stays in memory too, is reported once (SaveTrouble) and is written again later.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.db";

  // Opens or creates `folder`/preferences.db, creating the folder if needed.
  explicit SqlitePreferenceStore(const DataFolder& folder);
  // Writes what is still on its way to the file before it closes.
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  const std::filesystem::path& FilePath() const { return path_; }
  // False when the values live in memory only, after the file could not be used.
  bool IsPersistent() const { return persistent_; }
  // True when the file is read but never written.
  bool IsReadOnly() const { return readOnly_; }
  // How many writes were handed to the file so far (the number of the latest).
  std::uint64_t WritesMade() const { return writesMade_; }
  // The writer of the file, or null when nothing is written (read-only, in memory).
  SqlitePreferenceWriter* Writer() { return writer_.get(); }

  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void BeginGroup() override;
  void EndGroup() override;
  std::string SaveTrouble() const override;
  void RetryFailedSaves() override;
  bool WaitForSaves(std::chrono::milliseconds limit) override;

 private:
  // How a connection may use the file: read and write it; only read it, sharing it with other
  // connections; or read it as it stands, where SQLite cannot keep its shared index beside it.
  enum class Access { ReadWrite, ReadOnly, ReadAsItStands };

  struct Opened {
    SqliteDatabase database;
    int code;
    std::string problem;
    // A table of the game's own whose triggers made the file unusable: its values, to carry.
    bool carry = false;
  };

  // Opens the file and reads its values into `values`.
  static Opened Open(const std::filesystem::path& file, Access access, PreferenceValues& values);
  // The file opened read-only, by the first access that works; its failure otherwise.
  Opened OpenReadOnly(PreferenceValues& values) const;
  void Adopt(SqliteDatabase database, bool readOnly);
  void MoveAsideAndStartFresh(std::string_view problem, bool carry);
  void KeepInMemory(std::string_view reason);
  void Hand(PreferenceChange change);
  // Writes the writer's reports into the log, from the thread that owns the log.
  void LogReports() const;

  std::filesystem::path path_;
  bool persistent_ = false;
  bool readOnly_ = false;
  mutable bool warnedReadOnly_ = false;
  int groupDepth_ = 0;
  std::uint64_t writesMade_ = 0;
  PreferenceValues values_;
  std::vector<PreferenceChange> group_;
  std::unique_ptr<SqlitePreferenceWriter> writer_;
};

}  // namespace platform

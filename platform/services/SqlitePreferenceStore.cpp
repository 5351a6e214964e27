#include "platform/services/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/DamagedFile.h"
#include "platform/services/PreferenceTable.h"

namespace platform {

namespace {
constexpr const char* kSetup[] = {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"};
// Another copy of the game may hold the file for a moment; the writer waits that long before
// counting a write as failed (on its own thread: no frame waits for it).
constexpr int kBusyWaitMilliseconds = 2000;
// How long closing the store waits for the writes still on their way, a locked file's wait
// included.
constexpr std::chrono::milliseconds kCloseWait{10000};

// What a failed open means for the file: the game may not write it (so it is opened
// read-only), SQLite found it damaged or it is not the game's (so it is moved aside), or
// anything else, such as another running copy holding it (so it is left alone).
enum class Trouble { Unwritable, Damaged, Other };

Trouble Classify(int code) {
  switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return Trouble::Unwritable;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Trouble::Damaged;
    default:
      return Trouble::Other;
  }
}

// Keeps the first column of the first row in the std::string at `out`. Reads through
// sqlite3_exec give the failure's code without a logged error, as probing a file needs.
int KeepFirstValue(void* out, int columns, char** values, char**) {
  auto& kept = *static_cast<std::string*>(out);
  if (kept.empty() && columns > 0 && values[0] != nullptr) {
    kept = values[0];
  }
  return 0;
}

// A "file:" address of the path with a query, the characters an address gives a meaning to
// written as escapes.
std::string FileAddress(const std::filesystem::path& file, std::string_view query) {
  std::string address = "file:";
  for (const char c : file.string()) {
    switch (c) {
      case '%':
        address += "%25";
        break;
      case '?':
        address += "%3f";
        break;
      case '#':
        address += "%23";
        break;
      default:
        address += c;
    }
  }
  address += '?';
  address += query;
  return address;
}
}  // namespace

void CloseSqliteDatabase::operator()(sqlite3* database) const {
  sqlite3_close_v2(database);
}

SqlitePreferenceStore::SqlitePreferenceStore(const DataFolder& folder) {
  folder.Create();
  std::error_code error;
  path_ = std::filesystem::absolute(folder.File(kFileName), error);
  if (error) {
    path_ = folder.File(kFileName);
  }
  Opened first = Open(path_, Access::ReadWrite, values_);
  if (first.database) {
    Adopt(std::move(first.database), false);
    return;
  }
  if (!first.carry) {
    values_.Clear();
  }
  if (!std::filesystem::exists(path_, error)) {
    KeepInMemory(fmt::format("cannot open {}: {}", path_.string(), first.problem));
    return;
  }
  if (Classify(first.code) == Trouble::Unwritable) {
    Opened readOnly = OpenReadOnly(values_);
    if (readOnly.database) {
      LogInfo(
          "Preferences file {} cannot be written ({}); its values are read and changes are "
          "kept for this run only",
          path_.string(), first.problem);
      Adopt(std::move(readOnly.database), true);
      return;
    }
    values_.Clear();
    // Reading it may find what writing could not get to: damage.
    first = std::move(readOnly);
  }
  if (Classify(first.code) == Trouble::Damaged) {
    MoveAsideAndStartFresh(first.problem, first.carry);
    return;
  }
  KeepInMemory(fmt::format("cannot open {}: {}", path_.string(), first.problem));
}

void SqlitePreferenceStore::MoveAsideAndStartFresh(std::string_view problem, bool carry) {
  const std::optional<std::filesystem::path> moved =
      MoveAsideDamaged(path_, std::chrono::system_clock::now());
  if (!moved) {
    KeepInMemory(fmt::format("{} is damaged or not the game's ({}) and could not be moved aside",
                             path_.string(), problem));
    return;
  }
  LogError(
      "Preferences file {} is damaged or not the game's ({}); moved it to {} and started a fresh "
      "one{}",
      path_.string(), problem, moved->string(), carry ? ", with the values it held" : "");
  PreferenceValues none;
  Opened fresh = Open(path_, Access::ReadWrite, none);
  if (!fresh.database) {
    KeepInMemory(fmt::format("cannot create a fresh {}: {}", path_.string(), fresh.problem));
    return;
  }
  if (carry) {
    if (const std::string failed = WritePreferenceTable(fresh.database.get(), values_);
        !failed.empty()) {
      LogError("Preferences: the values of the file moved aside could not be written to {}: {}",
               path_.string(), failed);
    }
  } else {
    values_.Clear();
  }
  Adopt(std::move(fresh.database), false);
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (!writer_) {
    return;
  }
  writer_->Retry();
  writer_->WaitUntilIdle(kCloseWait);
  LogReports();
  if (const std::size_t waiting = writer_->Waiting(); waiting > 0) {
    LogError("Preferences: {} saves could not be written to {} before the store closed ({})",
             waiting, path_.string(), writer_->Trouble());
  }
  writer_.reset();
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                          Access access, PreferenceValues& values) {
  std::string target = file.string();
  int flags = SQLITE_OPEN_READONLY;
  if (access == Access::ReadWrite) {
    flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  } else if (access == Access::ReadAsItStands) {
    // Immutable: no locks and no shared index, so a folder that holds nothing new will do.
    target = FileAddress(file, "immutable=1");
    flags |= SQLITE_OPEN_URI;
  }
  sqlite3* raw = nullptr;
  // The writer thread uses the connection alone once the store is open.
  const int opened = sqlite3_open_v2(target.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  SqliteDatabase database(raw);
  // A connection that is given up must leave the files as they are: closing it would otherwise
  // fold the write-ahead log into the damaged file and delete the log.
  const auto refuse = [&](int code, std::string problem, bool carry = false) {
    if (raw != nullptr) {
      sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return Opened{nullptr, code, std::move(problem), carry};
  };
  const auto failure = [&](int code) {
    return refuse(code, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code));
  };
  if (opened != SQLITE_OK) {
    return failure(opened);
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMilliseconds);
  // The check reads the file first: damage shows before anything is written, and only after a
  // read does SQLite know every reason the file is read-only. The full check, not the quick
  // one: rows out of key order pass the quick check, yet lookups then miss them, so writes
  // would seem to succeed and read back as lost. The file is a few rows, so it costs nothing.
  std::string verdict;
  const int checked =
      sqlite3_exec(raw, "PRAGMA integrity_check", KeepFirstValue, &verdict, nullptr);
  if (checked != SQLITE_OK) {
    return failure(checked);
  }
  if (verdict != "ok") {
    return refuse(SQLITE_CORRUPT, "integrity check: " + verdict);
  }
  // Before anything is written: a file that is not the game's is left as it was found.
  const PreferenceTableCheck table = CheckPreferenceTable(raw);
  using Verdict = PreferenceTableCheck::Verdict;
  switch (table.verdict) {
    case Verdict::Unreadable:
      return refuse(table.code, table.problem);
    case Verdict::Foreign:
      return refuse(table.code, table.problem);
    case Verdict::OwnButTriggered:
      // Triggers change nothing a read-only open could write.
      if (access == Access::ReadWrite) {
        const std::string unread = ReadPreferenceTable(raw, values);
        return refuse(table.code, table.problem, unread.empty());
      }
      break;
    case Verdict::Absent:
      if (access != Access::ReadWrite) {
        return refuse(SQLITE_NOTFOUND, "it holds no preferences");
      }
      break;
    case Verdict::Own:
      break;
  }
  if (access == Access::ReadWrite) {
    if (sqlite3_db_readonly(raw, "main") == 1) {
      return refuse(SQLITE_READONLY, "the file is read-only");
    }
    for (const char* setup : kSetup) {
      const int result = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
      if (result != SQLITE_OK) {
        return failure(result);
      }
    }
    if (table.verdict == Verdict::Absent) {
      const int created = sqlite3_exec(raw, kPreferenceTableSchema, nullptr, nullptr, nullptr);
      if (created != SQLITE_OK) {
        return failure(created);
      }
    }
  }
  if (const std::string unread = ReadPreferenceTable(raw, values); !unread.empty()) {
    return refuse(sqlite3_errcode(raw), unread);
  }
  return {std::move(database), SQLITE_OK, {}};
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::OpenReadOnly(PreferenceValues& values) const {
  Opened shared = Open(path_, Access::ReadOnly, values);
  if (shared.database || Classify(shared.code) != Trouble::Unwritable) {
    return shared;
  }
  values.Clear();
  // SQLite cannot keep its shared index beside the file (a read-only folder): read the file as
  // it stands, without a write-ahead log that may lie beside it.
  return Open(path_, Access::ReadAsItStands, values);
}

void SqlitePreferenceStore::Adopt(SqliteDatabase database, bool readOnly) {
  persistent_ = true;
  readOnly_ = readOnly;
  // A read-only file is read whole at the open; nothing more is asked of it.
  if (!readOnly) {
    writer_ = std::make_unique<SqlitePreferenceWriter>(std::move(database));
  }
}

void SqlitePreferenceStore::KeepInMemory(std::string_view reason) {
  LogError("Preferences: {}; values are kept in memory for this run only", reason);
  persistent_ = false;
  readOnly_ = false;
}

void SqlitePreferenceStore::LogReports() const {
  if (!writer_ || !writer_->HasReports()) {
    return;
  }
  for (const std::string& line : writer_->TakeReports()) {
    LogError("{}", line);
  }
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
  LogReports();
  const std::optional<std::int64_t> stored = values_.Integer(key);
  if (!stored) {
    return fallback;
  }
  if (*stored < std::numeric_limits<int>::min() || *stored > std::numeric_limits<int>::max()) {
    LogWarning("Preference '{}' holds {}, beyond an int; using {}", key, *stored, fallback);
    return fallback;
  }
  return static_cast<int>(*stored);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float fallback) const {
  LogReports();
  const std::optional<double> stored = values_.Real(key);
  if (!stored) {
    return fallback;
  }
  if (std::isfinite(*stored) && std::fabs(*stored) > std::numeric_limits<float>::max()) {
    LogWarning("Preference '{}' holds {}, beyond a float; using {}", key, *stored, fallback);
    return fallback;
  }
  return static_cast<float>(*stored);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
  Hand({PreferenceChange::Kind::SetInteger, std::string(key), value, 0.0});
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    LogWarning("Preference '{}' not saved: the value is NaN", key);
    return;
  }
  Hand({PreferenceChange::Kind::SetReal, std::string(key), 0, static_cast<double>(value)});
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  LogReports();
  return values_.Has(key);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  Hand({PreferenceChange::Kind::Erase, std::string(key), 0, 0.0});
}

void SqlitePreferenceStore::DeleteAll() {
  Hand({PreferenceChange::Kind::EraseAll, {}, 0, 0.0});
}

void SqlitePreferenceStore::Hand(PreferenceChange change) {
  LogReports();
  values_.Apply(change);
  if (!writer_) {
    if (readOnly_ && !warnedReadOnly_) {
      warnedReadOnly_ = true;
      LogWarning(
          "Preferences file {} is read-only: changes are kept for this run only (the first: "
          "'{}')",
          path_.string(), change.key.empty() ? "(all)" : change.key);
    }
    return;
  }
  ++writesMade_;
  if (groupDepth_ > 0) {
    group_.push_back(std::move(change));
    return;
  }
  std::vector<PreferenceChange> one;
  one.push_back(std::move(change));
  writer_->Write(std::move(one), false);
}

void SqlitePreferenceStore::BeginGroup() {
  ++groupDepth_;
}

void SqlitePreferenceStore::EndGroup() {
  if (groupDepth_ == 0 || --groupDepth_ > 0) {
    return;
  }
  if (writer_ && !group_.empty()) {
    writer_->Write(std::exchange(group_, {}), true);
  }
}

std::string SqlitePreferenceStore::SaveTrouble() const {
  LogReports();
  if (writer_) {
    return writer_->Trouble();
  }
  if (readOnly_) {
    return "the saved data cannot be written";
  }
  return persistent_ ? std::string() : "the saved data cannot be opened";
}

void SqlitePreferenceStore::RetryFailedSaves() {
  if (writer_) {
    writer_->Retry();
  }
}

bool SqlitePreferenceStore::WaitForSaves(std::chrono::milliseconds limit) {
  if (!writer_) {
    return true;
  }
  const bool idle = writer_->WaitUntilIdle(limit);
  LogReports();
  return idle;
}

}  // namespace platform

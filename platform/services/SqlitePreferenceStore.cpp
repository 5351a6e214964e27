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

namespace platform {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kFindTable =
    "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'preferences'";
constexpr const char* kSetup[] = {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"};
// Another copy of the game may hold the file for a moment; wait that long before giving up.
constexpr int kBusyWaitMilliseconds = 2000;
constexpr std::string_view kInMemory = ":memory:";

// What a failed open means for the file: the game may not write it (so it is opened
// read-only), SQLite found it damaged (so it is moved aside), or anything else, such as
// another running copy holding it (so it is left alone).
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

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* database) const {
  sqlite3_close_v2(database);
}

SqlitePreferenceStore::SqlitePreferenceStore(const DataFolder& folder) {
  folder.Create();
  std::error_code error;
  path_ = std::filesystem::absolute(folder.File(kFileName), error);
  if (error) {
    path_ = folder.File(kFileName);
  }
  Opened first = Open(path_, Access::ReadWrite);
  if (first.database) {
    Adopt(std::move(first.database), true, false);
    return;
  }
  if (!std::filesystem::exists(path_, error)) {
    KeepInMemory(fmt::format("cannot open {}: {}", path_.string(), first.problem));
    return;
  }
  if (Classify(first.code) == Trouble::Unwritable) {
    Opened readOnly = OpenReadOnly();
    if (readOnly.database) {
      LogInfo(
          "Preferences file {} cannot be written ({}); its values are read and changes are "
          "not saved",
          path_.string(), first.problem);
      Adopt(std::move(readOnly.database), true, true);
      return;
    }
    // Reading it may find what writing could not get to: damage.
    first = std::move(readOnly);
  }
  if (Classify(first.code) == Trouble::Damaged) {
    MoveAsideAndStartFresh(first.problem);
    return;
  }
  KeepInMemory(fmt::format("cannot open {}: {}", path_.string(), first.problem));
}

void SqlitePreferenceStore::MoveAsideAndStartFresh(std::string_view problem) {
  const std::optional<std::filesystem::path> moved =
      MoveAsideDamaged(path_, std::chrono::system_clock::now());
  if (!moved) {
    KeepInMemory(
        fmt::format("{} is damaged ({}) and could not be moved aside", path_.string(), problem));
    return;
  }
  LogError("Preferences file {} is damaged ({}); moved it to {} and started a fresh one",
           path_.string(), problem, moved->string());
  Opened fresh = Open(path_, Access::ReadWrite);
  if (fresh.database) {
    Adopt(std::move(fresh.database), true, false);
    return;
  }
  KeepInMemory(fmt::format("cannot create a fresh {}: {}", path_.string(), fresh.problem));
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

SqlitePreferenceStore::Opened SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                          Access access) {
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
  const int opened = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
  Database database(raw);
  // A connection that is given up must leave the files as they are: closing it would otherwise
  // fold the write-ahead log into the damaged file and delete the log.
  const auto refuse = [&](int code, std::string problem) {
    if (raw != nullptr) {
      sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    return Opened{nullptr, code, std::move(problem)};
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
  if (access != Access::ReadWrite) {
    std::string table;
    const int found = sqlite3_exec(raw, kFindTable, KeepFirstValue, &table, nullptr);
    if (found != SQLITE_OK) {
      return failure(found);
    }
    if (table.empty()) {
      return refuse(SQLITE_NOTFOUND, "it holds no preferences");
    }
    return {std::move(database), SQLITE_OK, {}};
  }
  if (sqlite3_db_readonly(raw, "main") == 1) {
    return refuse(SQLITE_READONLY, "the file is read-only");
  }
  for (const char* setup : kSetup) {
    const int result = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
      return failure(result);
    }
  }
  const int created = sqlite3_exec(raw, kSchema, nullptr, nullptr, nullptr);
  if (created != SQLITE_OK) {
    return failure(created);
  }
  return {std::move(database), SQLITE_OK, {}};
}

SqlitePreferenceStore::Opened SqlitePreferenceStore::OpenReadOnly() const {
  Opened shared = Open(path_, Access::ReadOnly);
  if (shared.database || Classify(shared.code) != Trouble::Unwritable) {
    return shared;
  }
  // SQLite cannot keep its shared index beside the file (a read-only folder): read the file as
  // it stands, without a write-ahead log that may lie beside it.
  return Open(path_, Access::ReadAsItStands);
}

void SqlitePreferenceStore::Adopt(Database database, bool persistent, bool readOnly) {
  database_ = std::move(database);
  persistent_ = persistent && database_ != nullptr;
  readOnly_ = readOnly && persistent_;
  if (!database_) {
    return;
  }
  sqlite3* raw = database_.get();
  select_ = SqliteStatement(raw, "SELECT value FROM preferences WHERE key = ?1");
  upsert_ = SqliteStatement(raw,
                            "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
  erase_ = SqliteStatement(raw, "DELETE FROM preferences WHERE key = ?1");
  eraseAll_ = SqliteStatement(raw, "DELETE FROM preferences");
}

void SqlitePreferenceStore::KeepInMemory(std::string_view reason) {
  LogError("Preferences: {}; values are kept in memory for this run only", reason);
  Adopt(Open(std::filesystem::path(kInMemory), Access::ReadWrite).database, false, false);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
  select_.BindText(1, key);
  const int step = select_.Step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    ReportFailure("read", key);
  }
  std::optional<std::int64_t> stored;
  if (step == SQLITE_ROW && select_.ColumnType(0) == SQLITE_INTEGER) {
    stored = select_.ColumnInteger(0);
  }
  select_.Reset();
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
  select_.BindText(1, key);
  const int step = select_.Step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    ReportFailure("read", key);
  }
  std::optional<double> stored;
  if (step == SQLITE_ROW && select_.ColumnType(0) == SQLITE_FLOAT) {
    stored = select_.ColumnReal(0);
  }
  select_.Reset();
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
  upsert_.BindText(1, key);
  upsert_.BindInteger(2, value);
  Finish(upsert_, "save", key);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    LogWarning("Preference '{}' not saved: the value is NaN", key);
    return;
  }
  upsert_.BindText(1, key);
  upsert_.BindReal(2, static_cast<double>(value));
  Finish(upsert_, "save", key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
  select_.BindText(1, key);
  const int step = select_.Step();
  if (step != SQLITE_ROW && step != SQLITE_DONE) {
    ReportFailure("read", key);
  }
  select_.Reset();
  return step == SQLITE_ROW;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  erase_.BindText(1, key);
  Finish(erase_, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
  Finish(eraseAll_, "delete", "(all)");
}

void SqlitePreferenceStore::BeginGroup() {
  if (groupDepth_++ > 0 || readOnly_) {
    return;
  }
  if (sqlite3_exec(database_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogWarning("Preferences: a group of saves could not start ({}); each is saved on its own",
               sqlite3_errmsg(database_.get()));
  }
}

void SqlitePreferenceStore::EndGroup() {
  if (groupDepth_ == 0 || --groupDepth_ > 0 || readOnly_) {
    return;
  }
  if (sqlite3_get_autocommit(database_.get()) != 0) {
    return;  // the group never started: its writes were committed one by one
  }
  if (sqlite3_exec(database_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogError("Preferences: a group of saves could not be committed: {}",
             sqlite3_errmsg(database_.get()));
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void SqlitePreferenceStore::Finish(SqliteStatement& statement, std::string_view action,
                                   std::string_view key) {
  if (readOnly_) {
    statement.Reset();
    if (!warnedReadOnly_) {
      warnedReadOnly_ = true;
      LogWarning(
          "Preferences file {} is read-only: changes are not saved in this run (first "
          "refused: {} of '{}')",
          path_.string(), action, key);
    }
    return;
  }
  if (statement.Step() != SQLITE_DONE) {
    ReportFailure(action, key);
  }
  statement.Reset();
}

void SqlitePreferenceStore::ReportFailure(std::string_view action, std::string_view key) const {
  const char* problem = database_ ? sqlite3_errmsg(database_.get()) : "no database";
  LogError("Cannot {} preference '{}' in {}: {}", action, key,
           persistent_ ? path_.string() : std::string(kInMemory), problem);
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A prepared SQLite statement, finalised when it goes. Values are bound as parameters, never
// pasted into the SQL text. Call Reset when a run is over: an unfinished read holds a
// transaction open, which stops the write-ahead log from being folded back into the file.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  enum class OnFailure { Log, KeepQuiet };
  // Ready() is false, with a logged error (unless kept quiet, for a thread that does not own
  // the log), when `sql` does not prepare.
  SqliteStatement(sqlite3* database, std::string_view sql, OnFailure onFailure = OnFailure::Log);
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  bool Ready() const { return statement_ != nullptr; }
  // Why the statement did not prepare, in SQLite's words; empty when it did.
  const std::string& Problem() const { return problem_; }

  // Parameters count from 1 (?1, ?2, ...). Values are copied.
  void BindText(int index, std::string_view text);
  void BindInteger(int index, std::int64_t value);
  void BindReal(int index, double value);

  // SQLITE_ROW, SQLITE_DONE or an error code (SQLITE_MISUSE when not ready).
  int Step();
  int ColumnType(int column) const;
  std::int64_t ColumnInteger(int column) const;
  double ColumnReal(int column) const;
  std::string_view ColumnText(int column) const;

  // Ends the run and drops the bindings, ready for the next run.
  void Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
  std::string problem_;
};

}  // namespace platform

/*
 * Runs one SQL statement through SQLite's C interface, in the order prepare, bind, step, read
 * columns, reset. A failed prepare leaves the handle null and keeps the message; Step then answers
 * SQLITE_MISUSE and Reset does nothing. Moving passes the handle on, so it has one owner at a
 * time.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/core/Log.h"

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql, OnFailure onFailure) {
  // The SQL is ours and short, so the length fits an int.
  const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (result != SQLITE_OK) {
    // Copied at once, as the message belongs to the connection and later calls on it may replace
    // it.
    problem_ = sqlite3_errmsg(database);
    if (onFailure == OnFailure::Log) {
      LogError("SQLite cannot prepare \"{}\": {}", sql, problem_);
    }
    sqlite3_finalize(statement_);
    statement_ = nullptr;
  }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), problem_(std::move(other.problem_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    problem_ = std::move(other.problem_);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::BindText(int index, std::string_view text) {
  // The length is passed along, so the text needs no terminating zero.
  sqlite3_bind_text64(statement_, index, text.data(), static_cast<sqlite3_uint64>(text.size()),
                      SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindInteger(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, static_cast<sqlite3_int64>(value));
}

void SqliteStatement::BindReal(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

int SqliteStatement::Step() {
  return statement_ != nullptr ? sqlite3_step(statement_) : SQLITE_MISUSE;
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInteger(int column) const {
  return static_cast<std::int64_t>(sqlite3_column_int64(statement_, column));
}

double SqliteStatement::ColumnReal(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string_view SqliteStatement::ColumnText(int column) const {
  // The text is asked for before its size because this call may convert the value, which changes
  // the byte count. The view points into SQLite's memory and is valid only until the next Step or
  // Reset at the latest.
  const unsigned char* text = sqlite3_column_text(statement_, column);
  if (text == nullptr) {
    return {};
  }
  const int size = sqlite3_column_bytes(statement_, column);
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

void SqliteStatement::Reset() {
  if (statement_ == nullptr) {
    return;
  }
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the old parameters, so they are cleared separately; one left unbound in
  // the next run then reads as NULL.
  sqlite3_clear_bindings(statement_);
}

}  // namespace platform

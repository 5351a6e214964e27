// korvane_store_check FILE: opens a preferences file read-only, runs SQLite's full integrity
// check and prints "integrity<TAB>ok" (or what the check found), then every saved value as
// KEY<TAB>KIND<TAB>VALUE in key order, floats in the shortest text that reads back to the same
// float, as the game's marks print them. Exit code 0 only for a whole file with its table.
#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct CloseDatabase {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct FinishStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
  return Statement(raw);
}

std::string Text(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

int Fail(const std::string& problem) {
  fmt::print(stderr, "korvane_store_check: {}\n", problem);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return Fail("usage: korvane_store_check FILE");
  }
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(argv[1], &raw, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, CloseDatabase> database(raw);
  if (opened != SQLITE_OK) {
    return Fail(fmt::format("cannot open {}: {}", argv[1], sqlite3_errstr(opened)));
  }
  // Reading only: closing must not fold the write-ahead log into the file.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  const Statement check = Prepare(raw, "PRAGMA integrity_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return Fail(fmt::format("cannot check {}: {}", argv[1], sqlite3_errmsg(raw)));
  }
  const std::string verdict = Text(check.get(), 0);
  fmt::print("integrity\t{}\n", verdict);
  if (verdict != "ok") {
    return 1;
  }

  const Statement rows = Prepare(raw, "SELECT key, value FROM preferences ORDER BY key");
  if (!rows) {
    return Fail(fmt::format("{} holds no preferences: {}", argv[1], sqlite3_errmsg(raw)));
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = Text(rows.get(), 0);
    switch (sqlite3_column_type(rows.get(), 1)) {
      case SQLITE_INTEGER:
        fmt::print("{}\tint\t{}\n", key, sqlite3_column_int64(rows.get(), 1));
        break;
      case SQLITE_FLOAT:
        fmt::print("{}\tfloat\t{}\n", key,
                   static_cast<float>(sqlite3_column_double(rows.get(), 1)));
        break;
      default:
        fmt::print("{}\ttext\t{}\n", key, Text(rows.get(), 1));
        break;
    }
  }
  if (step != SQLITE_DONE) {
    return Fail(fmt::format("cannot read {}: {}", argv[1], sqlite3_errmsg(raw)));
  }
  return 0;
}

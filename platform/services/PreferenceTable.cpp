/*
 * Recognises, reads and fills the preferences table over a SQLite connection that stays the
 * caller's. The check runs queries alone, so a caller can still refuse the file without having
 * changed it. Reading and writing name the key and value columns outright and so need a table of
 * that shape to exist already. Failures come back as text.
 */
#include "platform/services/PreferenceTable.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <strings.h>

#include <vector>

#include "platform/services/SqliteStatement.h"

namespace platform {

namespace {

struct Column {
  std::string name;
  std::string type;
  bool notNull;
  int keyPosition;
};

// SQL type names ignore letter case, so a column declared text matches TEXT. Sizes are compared
// first because strncasecmp takes one length for both.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

PreferenceTableCheck Failed(sqlite3* database, int code) {
  return {PreferenceTableCheck::Verdict::Unreadable, sqlite3_errmsg(database), code};
}

}  // namespace

PreferenceTableCheck CheckPreferenceTable(sqlite3* database) {
  SqliteStatement objects(database,
                          "SELECT type, name FROM sqlite_schema "
                          "WHERE name = 'preferences' OR tbl_name = 'preferences'");
  if (!objects.Ready()) {
    return {PreferenceTableCheck::Verdict::Unreadable, objects.Problem(), SQLITE_ERROR};
  }
  bool table = false;
  // Rows may come in any order, so triggers are gathered here and judged once the table's shape is
  // known. An index on the table under another name matches no branch below and is accepted.
  std::vector<std::string> triggers;
  int step = SQLITE_ROW;
  while ((step = objects.Step()) == SQLITE_ROW) {
    const std::string type(objects.ColumnText(0));
    const std::string name(objects.ColumnText(1));
    if (type == "table" && name == "preferences") {
      table = true;
    } else if (type == "trigger") {
      triggers.push_back(name);
    } else if (name == "preferences") {
      return {PreferenceTableCheck::Verdict::Foreign,
              fmt::format("it holds a {} named preferences, not the game's table", type),
              SQLITE_NOTADB};
    }
  }
  if (step != SQLITE_DONE) {
    return Failed(database, step);
  }
  objects.Reset();
  if (!table) {
    return {};
  }

  SqliteStatement info(database, "PRAGMA table_info(preferences)");
  if (!info.Ready()) {
    return {PreferenceTableCheck::Verdict::Unreadable, info.Problem(), SQLITE_ERROR};
  }
  std::vector<Column> columns;
  while ((step = info.Step()) == SQLITE_ROW) {
    columns.push_back({std::string(info.ColumnText(1)), std::string(info.ColumnText(2)),
                       info.ColumnInteger(3) != 0, static_cast<int>(info.ColumnInteger(5))});
  }
  if (step != SQLITE_DONE) {
    return Failed(database, step);
  }
  // The value column must have no declared type: with INTEGER affinity SQLite would store the real
  // 2.0 as the integer 2, and the key would change kind. Key position counts from 1, and 0 means
  // outside the primary key.
  const bool own = columns.size() == 2 && columns[0].name == "key" &&
                   SameWord(columns[0].type, "TEXT") && columns[0].keyPosition == 1 &&
                   columns[1].name == "value" && columns[1].type.empty() &&
                   columns[1].keyPosition == 0;
  if (!own) {
    // For the columns id INTEGER PRIMARY KEY and value this builds "id INTEGER key, value
    // (untyped)".
    std::string found;
    for (const Column& column : columns) {
      found += fmt::format("{}{} {}{}", found.empty() ? "" : ", ", column.name,
                           column.type.empty() ? "(untyped)" : column.type,
                           column.keyPosition > 0 ? " key" : "");
    }
    return {PreferenceTableCheck::Verdict::Foreign,
            fmt::format("its preferences table is not the game's (columns: {})", found),
            SQLITE_NOTADB};
  }
  if (!triggers.empty()) {
    std::string names;
    for (const std::string& name : triggers) {
      names += (names.empty() ? "" : ", ") + name;
    }
    return {PreferenceTableCheck::Verdict::OwnButTriggered,
            fmt::format("its preferences table has triggers ({}), which would change what is saved",
                        names),
            SQLITE_NOTADB};
  }
  return {PreferenceTableCheck::Verdict::Own, {}, SQLITE_OK};
}

// Adds to what `values` already holds, replacing equal keys. After a failure partway the rows read
// so far remain, so a caller that wants none must clear them.
std::string ReadPreferenceTable(sqlite3* database, PreferenceValues& values) {
  SqliteStatement rows(database, "SELECT key, value FROM preferences");
  if (!rows.Ready()) {
    return rows.Problem();
  }
  int step = SQLITE_ROW;
  while ((step = rows.Step()) == SQLITE_ROW) {
    const std::string_view key = rows.ColumnText(0);
    switch (rows.ColumnType(1)) {
      case SQLITE_INTEGER:
        values.Set(key, rows.ColumnInteger(1));
        break;
      case SQLITE_FLOAT:
        values.Set(key, rows.ColumnReal(1));
        break;
      default:
        values.Set(key, PreferenceValues::OtherKind{});
    }
  }
  if (step != SQLITE_DONE) {
    return sqlite3_errmsg(database);
  }
  return {};
}

std::string WritePreferenceTable(sqlite3* database, const PreferenceValues& values) {
  // IMMEDIATE asks for the write lock now, so a file locked by another writer fails here, with no
  // transaction to undo.
  if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return sqlite3_errmsg(database);
  }
  SqliteStatement insert(database,
                         "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)");
  std::string problem = insert.Problem();
  // Rows whose keys are not in `values` stay in the table.
  for (const auto& [key, value] : values.All()) {
    if (!problem.empty()) {
      break;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      insert.BindInteger(2, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      insert.BindReal(2, *real);
    } else {
      continue;  // a text or a blob reads as absent anyway
    }
    insert.BindText(1, key);
    if (insert.Step() != SQLITE_DONE) {
      problem = sqlite3_errmsg(database);
    }
    // A stepped statement must be reset before it takes the next row's bindings.
    insert.Reset();
  }
  if (problem.empty() && sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    problem = sqlite3_errmsg(database);
  }
  // Some errors, such as a full disk, can make SQLite roll back by itself, which turns autocommit
  // on again. A COMMIT refused as busy leaves the transaction open, so it is undone here.
  if (!problem.empty() && sqlite3_get_autocommit(database) == 0) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return problem;
}

}  // namespace platform

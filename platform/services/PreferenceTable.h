#pragma once

#include <string>

#include "platform/services/PreferenceValues.h"

struct sqlite3;

namespace platform {

// The game's own table: a text key that is the primary key, and an untyped value.
inline constexpr const char* kPreferenceTableSchema =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

// What a file holds under the name of the game's table.
struct PreferenceTableCheck {
  enum class Verdict {
    Absent,           // nothing named preferences: a fresh file
    Own,              // the game's table, as it makes it
    OwnButTriggered,  // the game's table, with triggers that would change what is written
    Foreign,          // a view, or a table of other columns or key
    Unreadable        // the schema could not be read (`problem` says why)
  };
  Verdict verdict = Verdict::Absent;
  std::string problem;
  int code = 0;
};

PreferenceTableCheck CheckPreferenceTable(sqlite3* database);

// Every row of the game's table into `values`. Empty, or the failing statement's own error.
std::string ReadPreferenceTable(sqlite3* database, PreferenceValues& values);

// Writes every integer and real of `values` into the game's table, in one transaction. Empty, or
// the failing statement's own error.
std::string WritePreferenceTable(sqlite3* database, const PreferenceValues& values);

}  // namespace platform

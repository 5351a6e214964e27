#pragma once

#include <memory>

struct sqlite3;

namespace platform {

struct CloseSqliteDatabase {
  void operator()(sqlite3* database) const;
};
// An open SQLite connection, closed when it goes.
using SqliteDatabase = std::unique_ptr<sqlite3, CloseSqliteDatabase>;

}  // namespace platform

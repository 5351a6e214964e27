#include "main/SavedValues.h"

namespace Korvane::Main {

int SavedValues::Count(std::string_view key, int fallback) const {
  const int stored = store_.GetInt(key, fallback);
  if (stored < 0) {
    log_.Warning("Saved \"{}\" is {}, below 0; read as 0", key, stored);
    return 0;
  }
  return stored;
}

bool SavedValues::Flag(std::string_view key, bool fallback) const {
  const int stored = store_.GetInt(key, fallback ? 1 : 0);
  if (stored != 0 && stored != 1) {
    log_.Warning("Saved \"{}\" is {}, neither 1 nor 0; read as off", key, stored);
  }
  return stored == 1;
}

}  // namespace Korvane::Main

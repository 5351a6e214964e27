#include "main/SavedValues.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane::Main {

int SavedValues::Whole(std::string_view key, int fallback) const {
  const int stored = store_.GetInt(key, fallback);
  if (stored != fallback || !store_.HasKey(key)) {
    return stored;
  }
  // The store gives the fallback for a value of another kind as for an absent key: a read with
  // another fallback tells that from a saved number equal to it.
  const int other = fallback == std::numeric_limits<int>::max() ? fallback - 1 : fallback + 1;
  if (store_.GetInt(key, other) != fallback) {
    log_.Warning("Saved \"{}\" is not a whole number within an int; read as {}", key, fallback);
  }
  return fallback;
}

int SavedValues::Count(std::string_view key, int fallback) const {
  const int stored = Whole(key, fallback);
  if (stored < 0) {
    log_.Warning("Saved \"{}\" is {}, below 0; read as 0", key, stored);
    return 0;
  }
  return stored;
}

bool SavedValues::Flag(std::string_view key, bool fallback) const {
  const int stored = Whole(key, fallback ? 1 : 0);
  if (stored != 0 && stored != 1) {
    log_.Warning("Saved \"{}\" is {}, neither 1 nor 0; read as off", key, stored);
  }
  return stored == 1;
}

float SavedValues::Seconds(std::string_view key, float fallback) const {
  const float stored = store_.GetFloat(key, fallback);
  if (stored == fallback) {
    const float other = fallback == 0.0f ? 1.0f : 0.0f;
    if (store_.HasKey(key) && store_.GetFloat(key, other) == other) {
      log_.Warning("Saved \"{}\" is not a decimal number within a float; read as {}", key,
                   fallback);
    }
    return fallback;
  }
  // No shots at all, or one every frame: the game cannot run on such a time.
  if (!(stored > 0.0f) || std::isinf(stored)) {
    log_.Warning("Saved \"{}\" is {}, not a time above 0; read as {}", key, stored, fallback);
    return fallback;
  }
  return stored;
}

int SavedValues::Row(std::string_view key, int rowCount) const {
  const int last = std::max(rowCount, 1) - 1;
  const int stored = Count(key, 0);
  if (stored > last) {
    log_.Warning("Saved \"{}\" is row {}, past the last row {}; read as {}", key, stored, last,
                 last);
    return last;
  }
  return stored;
}

}  // namespace Korvane::Main

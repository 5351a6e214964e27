#include "app/replays/StartingPreferences.h"

#include <cmath>
#include <limits>

namespace app {

int StartingPreferences::GetInt(std::string_view key, int fallback) const {
  Note(key);
  return saved_->GetInt(key, fallback);
}

float StartingPreferences::GetFloat(std::string_view key, float fallback) const {
  Note(key);
  return saved_->GetFloat(key, fallback);
}

void StartingPreferences::SetInt(std::string_view key, int value) {
  Note(key);
  saved_->SetInt(key, value);
}

void StartingPreferences::SetFloat(std::string_view key, float value) {
  Note(key);
  saved_->SetFloat(key, value);
}

bool StartingPreferences::HasKey(std::string_view key) const {
  Note(key);
  return saved_->HasKey(key);
}

void StartingPreferences::DeleteKey(std::string_view key) {
  Note(key);
  saved_->DeleteKey(key);
}

void StartingPreferences::DeleteAll() {
  deletedAll_ = true;
  saved_->DeleteAll();
}

void StartingPreferences::Note(std::string_view key) const {
  if (deletedAll_ || touched_.contains(key)) {
    return;
  }
  touched_.emplace(key);
  if (!saved_->HasKey(key)) {
    return;
  }
  // The store reads a key of the other kind as the fallback: two fallbacks that come back
  // unchanged tell an int, and NaN, which the store never holds, tells a float.
  if (saved_->GetInt(key, 0) == saved_->GetInt(key, 1)) {
    found_.emplace(std::string(key), saved_->GetInt(key, 0));
  } else {
    const float value = saved_->GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(value)) {
      found_.emplace(std::string(key), value);
    }
  }
}

}  // namespace app

/*
 * Keeps preferences in one map whose values are either an int or a float. A write replaces what
 * the key held, of either kind, and a read asks for exactly one kind, so neither is converted to
 * the other.
 */
#include "platform/services/MemoryPreferenceStore.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return fallback;
  }
  // After SetFloat("x", 2.0f) this pointer is null, and GetInt gives the fallback, not 2.
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : fallback;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return fallback;
  }
  const float* value = std::get_if<float>(&found->second);
  return value != nullptr ? *value : fallback;
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  // Refused before the map is touched, so an earlier value stays, be it int or float. Infinite
  // values are stored.
  if (std::isnan(value)) {
    LogWarning("Preference '{}' not saved: the value is NaN", key);
    return;
  }
  values_.insert_or_assign(std::string(key), value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

// Erasing through the iterator needs no std::string made from `key`; an absent key is no error.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  }
}

void MemoryPreferenceStore::DeleteAll() {
  values_.clear();
}

}  // namespace platform

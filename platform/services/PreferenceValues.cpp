/*
 * Answers typed lookups and applies changes on one in-memory map, where a key has a single value.
 * A direct Set and a PreferenceChange end in the same map, so the latest call wins.
 */
#include "platform/services/PreferenceValues.h"

namespace platform {

// Kinds are not converted: a key set to the real 3.0 gives nothing here, though Has finds it.
std::optional<std::int64_t> PreferenceValues::Integer(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  if (const auto* value = std::get_if<std::int64_t>(&found->second)) {
    return *value;
  }
  return std::nullopt;
}

std::optional<double> PreferenceValues::Real(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  if (const auto* value = std::get_if<double>(&found->second)) {
    return *value;
  }
  return std::nullopt;
}

bool PreferenceValues::Has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PreferenceValues::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    // Assigning the whole variant lets the kind change too; a key string is built only for a new
    // key.
    found->second = value;
    return;
  }
  values_.emplace(std::string(key), value);
}

void PreferenceValues::Apply(const PreferenceChange& change) {
  switch (change.kind) {
    case PreferenceChange::Kind::SetInteger:
      Set(change.key, change.integer);
      break;
    case PreferenceChange::Kind::SetReal:
      Set(change.key, change.real);
      break;
    case PreferenceChange::Kind::Erase:
      // Erasing an absent key changes nothing.
      if (const auto found = values_.find(change.key); found != values_.end()) {
        values_.erase(found);
      }
      break;
    case PreferenceChange::Kind::EraseAll:
      values_.clear();
      break;
  }
}

}  // namespace platform

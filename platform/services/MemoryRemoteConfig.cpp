/*
 * Answers lookups from a map that Set and Remove can change between reads; the base class's
 * fallback reads go through GetText here, so they see a change at once.
 */
#include "platform/services/MemoryRemoteConfig.h"

namespace platform {

std::optional<std::string> MemoryRemoteConfig::GetText(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second;
}

void MemoryRemoteConfig::Set(std::string_view key, std::string_view text) {
  values_.insert_or_assign(std::string(key), std::string(text));
}

// Afterwards the key counts as absent, unlike one set to empty text.
void MemoryRemoteConfig::Remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) {
    values_.erase(found);
  }
}

}  // namespace platform

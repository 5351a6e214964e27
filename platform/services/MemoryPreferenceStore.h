/*
 * Declares a preference store held in a sorted map with nothing on disk behind it. Writes take
 * effect at once, and the group calls stay the empty ones of the base class, so ending a group
 * changes nothing.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/services/PreferenceStore.h"

namespace platform {

// The preference store for tests: the same rules, kept in memory.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::variant<int, float>, std::less<>> values_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/PreferenceChange.h"

namespace platform {

// What a preferences file holds, kept in memory: each key with its value as SQLite typed it. A
// value of another kind (a text, a blob) is present but neither an integer nor a real.
class PreferenceValues {
 public:
  struct OtherKind {};
  using Value = std::variant<std::int64_t, double, OtherKind>;

  std::optional<std::int64_t> Integer(std::string_view key) const;
  std::optional<double> Real(std::string_view key) const;
  bool Has(std::string_view key) const;
  std::size_t Size() const { return values_.size(); }

  void Set(std::string_view key, Value value);
  void Apply(const PreferenceChange& change);
  void Clear() { values_.clear(); }

  const std::map<std::string, Value, std::less<>>& All() const { return values_; }

 private:
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform

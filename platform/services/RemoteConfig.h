#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Settings the game reads by key, which can change without a new build: text values, and
// booleans written as true/false or 1/0 (any letter case; JSON booleans arrive as that text).
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  // The text for `key`; none when the key is absent.
  virtual std::optional<std::string> GetText(std::string_view key) const = 0;

  std::string GetText(std::string_view key, std::string_view fallback) const;
  // The fallback for an absent key, and, with a warning, for text that is not a boolean.
  bool GetBool(std::string_view key, bool fallback) const;
};

}  // namespace platform

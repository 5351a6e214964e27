/*
 * Builds the reads with a fallback on the one lookup a subclass supplies. Booleans are parsed anew
 * on each call, so text that is not a boolean is warned about every time it is read.
 */
#include "platform/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace platform {

namespace {
// Only `text` is lowered, so `lowerCase` must be in lower case already. The cast matters because
// tolower is undefined for negative char values.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
  return std::equal(
      text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

std::string RemoteConfig::GetText(std::string_view key, std::string_view fallback) const {
  std::optional<std::string> text = GetText(key);
  return text ? std::move(*text) : std::string(fallback);
}

bool RemoteConfig::GetBool(std::string_view key, bool fallback) const {
  const std::optional<std::string> text = GetText(key);
  if (!text) {
    return fallback;
  }
  // Spaces are not trimmed: "TRUE" passes, but " true" and "yes" reach the warning.
  if (SameLetters(*text, "true") || *text == "1") {
    return true;
  }
  if (SameLetters(*text, "false") || *text == "0") {
    return false;
  }
  LogWarning("Remote config '{}' is \"{}\", not a boolean; using {}", key, *text, fallback);
  return fallback;
}

}  // namespace platform

/*
 * Merges keys from the game's code, the stick tryout and the defaults file into one sorted set,
 * against which command-line assignments are then checked, with a mismatch only logged.
 */
#include "app/session/KnownRemoteKeys.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/devtools/JoystickTryout.h"
#include "main/RemoteKeys.h"
#include "platform/core/Log.h"

namespace app {

KnownRemoteKeys KnownRemoteKeys::Read(const std::filesystem::path& defaultsFile) {
  KnownRemoteKeys known;
  known.keys_.insert(Korvane::Main::RemoteKeys::kAll.begin(),
                     Korvane::Main::RemoteKeys::kAll.end());
  // The program's own value for trying the on-screen stick, which the game never reads.
  known.keys_.emplace(JoystickTryout::kRemoteKey);
  std::ifstream input(defaultsFile, std::ios::binary);
  // With exceptions turned off, a missing or malformed file parses to a discarded value, which is
  // not an object, so the keys inserted above still stand.
  const nlohmann::json document = nlohmann::json::parse(input, nullptr, false);
  if (document.is_object()) {
    for (const auto& [key, value] : document.items()) {
      known.keys_.insert(key);
    }
  }
  return known;
}

void KnownRemoteKeys::WarnAboutUnknown(const std::vector<std::string>& overrides) const {
  for (const std::string& assignment : overrides) {
    // Cuts at the first '=': "a=b=1" gives "a", and text without '=' is taken whole as the key.
    const std::string_view key = std::string_view(assignment).substr(0, assignment.find('='));
    if (!Contains(key)) {
      platform::LogWarning(
          "--remote {}: the game knows no remote-config key \"{}\" (known: {}); set all the same",
          assignment, key, fmt::join(keys_, ", "));
    }
  }
}

}  // namespace app

/*
 * Builds one map of key to text at construction and answers lookups from it. The defaults file,
 * the user file and the overrides are applied in that order, and since each store replaces the
 * key's earlier value, the last layer to name a key wins. Input that cannot be used is skipped
 * with a warning, leaving what earlier layers stored.
 */
#include "platform/services/LayeredRemoteConfig.h"

#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/data/JsonReader.h"

namespace platform {

LayeredRemoteConfig::LayeredRemoteConfig(const std::filesystem::path& defaultsFile,
                                         const std::filesystem::path& userFile,
                                         const std::vector<std::string>& overrides) {
  ApplyFile(defaultsFile, Presence::Expected);
  ApplyFile(userFile, Presence::Optional);
  for (const std::string& assignment : overrides) {
    ApplyOverride(assignment);
  }
}

std::optional<std::string> LayeredRemoteConfig::GetText(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    return std::nullopt;
  }
  return found->second;
}

void LayeredRemoteConfig::ApplyFile(const std::filesystem::path& file, Presence presence) {
  std::error_code error;
  // With an error_code, a failed check does not throw; a path that cannot be examined counts as
  // missing.
  if (!std::filesystem::exists(file, error)) {
    if (presence == Presence::Expected) {
      LogWarning("Remote config file {} is missing", file.string());
    }
    return;
  }
  const JsonReading reading = ReadJsonFile(file, kMostFileBytes);
  if (!reading.document) {
    LogWarning("Remote config file {} is ignored: {}", file.string(), reading.refusal);
    return;
  }
  const Json& document = *reading.document;
  if (!document.is_object()) {
    LogWarning("Remote config file {} is ignored: it holds a JSON {}, not an object", file.string(),
               document.type_name());
    return;
  }
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      // Taken as bare text, because dump would keep the JSON quotes around a string.
      values_.insert_or_assign(key, value.get<std::string>());
    } else if (value.is_boolean() || value.is_number()) {
      values_.insert_or_assign(key, value.dump());
    } else {
      LogWarning(
          "Remote config file {}: '{}' is a JSON {}, not a string, boolean or number; "
          "ignored",
          file.string(), key, value.type_name());
    }
  }
}

void LayeredRemoteConfig::ApplyOverride(std::string_view assignment) {
  // Only the first '=' splits: a=b=c gives key a with value b=c, and a= stores an empty value,
  // while =b has no key and is refused.
  const std::size_t equals = assignment.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    LogWarning("Remote config override \"{}\" is not KEY=VALUE; ignored", assignment);
    return;
  }
  values_.insert_or_assign(std::string(assignment.substr(0, equals)),
                           std::string(assignment.substr(equals + 1)));
}

}  // namespace platform

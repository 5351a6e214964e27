#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/RemoteConfig.h"

namespace platform {

// Remote config from three layers, each later one winning over the ones before: the defaults
// shipped in assets/remote_config.json, the user's remote_config.json in the data folder (may
// be absent), then KEY=VALUE overrides from the command line.
//
// The files hold one JSON object of key to string, boolean or number; numbers and booleans
// become their JSON text ("2.5", "true"). A file that the JSON reader refuses (no JSON, a
// number beyond a double, nesting too deep), or that is not such an object, is ignored whole
// with a warning naming it; so is a value of another type, alone.
class LayeredRemoteConfig final : public RemoteConfig {
 public:
  static constexpr std::string_view kFileName = "remote_config.json";
  // A configuration is a few hundred bytes; a larger file is refused before it is read.
  static constexpr std::uint64_t kMostFileBytes = 1u << 20;

  LayeredRemoteConfig(const std::filesystem::path& defaultsFile,
                      const std::filesystem::path& userFile,
                      const std::vector<std::string>& overrides);

  using RemoteConfig::GetText;
  std::optional<std::string> GetText(std::string_view key) const override;

 private:
  enum class Presence { Expected, Optional };

  void ApplyFile(const std::filesystem::path& file, Presence presence);
  void ApplyOverride(std::string_view assignment);

  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform

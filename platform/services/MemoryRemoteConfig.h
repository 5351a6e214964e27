#pragma once

#include <map>
#include <string>

#include "platform/services/RemoteConfig.h"

namespace platform {

// Remote config for tests: values set by the test.
class MemoryRemoteConfig final : public RemoteConfig {
 public:
  using RemoteConfig::GetText;

  std::optional<std::string> GetText(std::string_view key) const override;
  void Set(std::string_view key, std::string_view text);
  void Remove(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform

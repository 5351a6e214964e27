#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The remote-config keys the game knows: those of the shipped defaults file and those the
// game's code reads. An override of any other key is most likely a typing slip; it is applied
// all the same, with a warning that names the known keys.
class KnownRemoteKeys {
 public:
  // The defaults file's keys (none when it cannot be read: the remote config warns about that).
  static KnownRemoteKeys Read(const std::filesystem::path& defaultsFile);

  bool Contains(std::string_view key) const { return keys_.contains(key); }
  // One warning for each KEY=VALUE in `overrides` whose key is not known.
  void WarnAboutUnknown(const std::vector<std::string>& overrides) const;

 private:
  std::set<std::string, std::less<>> keys_;
};

}  // namespace app

#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace app {

// What the game's data files were: a hash of each regular file under the assets folder (levels,
// remote-config defaults and whatever else lies there), by its path relative to that folder with
// '/' between names. Hashing every file, not only the ones the game reads today, keeps a new
// kind of data file from slipping past the check.
class AssetDigest {
 public:
  using Files = std::map<std::string, std::string, std::less<>>;

  static AssetDigest OfFolder(const std::filesystem::path& folder);
  static AssetDigest OfFiles(Files files);

  // Path to hash (sixteen hex digits; "unreadable" for a file that could not be read).
  const Files& FileHashes() const { return files_; }
  // One hash over every path and file hash, in path order.
  std::string Total() const;
  // The files that differ from `recorded`, named: "levels/Level 2.json changed, ... added,
  // ... missing"; empty when none does.
  std::string DifferencesFrom(const AssetDigest& recorded) const;

 private:
  Files files_;
};

}  // namespace app

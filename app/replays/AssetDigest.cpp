/*
 * Builds a map from relative path to content hash, either by walking a folder or from hashes read
 * elsewhere, and compares two such maps. Both routes end in OfFiles, so a recorded digest and a
 * fresh one total and compare alike.
 */
#include "app/replays/AssetDigest.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/replays/ContentHash.h"

namespace app {

namespace {

// More names than this make the message unreadable; the count says the rest.
constexpr std::size_t kMostNamed = 4;

std::string HashOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return "unreadable";
  }
  ContentHash hash;
  std::array<char, 16384> buffer{};
  // The last read usually falls short of the buffer and fails, yet its bytes count; gcount keeps
  // them in the hash.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    hash.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
  }
  return in.bad() ? "unreadable" : hash.Hex();
}

}  // namespace

AssetDigest AssetDigest::OfFolder(const std::filesystem::path& folder) {
  Files files;
  std::error_code error;
  // The error code replaces exceptions: a folder that cannot be opened gives an empty digest.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file(error)) {
      const std::string name = it->path().lexically_relative(folder).generic_string();
      files.insert_or_assign(name, HashOfFile(it->path()));
    }
  }
  return OfFiles(std::move(files));
}

AssetDigest AssetDigest::OfFiles(Files files) {
  AssetDigest digest;
  digest.files_ = std::move(files);
  return digest;
}

std::string AssetDigest::Total() const {
  ContentHash hash;
  for (const auto& [path, fileHash] : files_) {
    hash.Add(path);
    // The separators keep a path from running into its hash: without them "a" with "bc" and "ab"
    // with "c" would feed the same bytes.
    hash.Add(std::string_view("\0", 1));
    hash.Add(fileHash);
    hash.Add(std::string_view("\n", 1));
  }
  return hash.Hex();
}

std::string AssetDigest::DifferencesFrom(const AssetDigest& recorded) const {
  std::vector<std::string> differences;
  for (const auto& [path, fileHash] : recorded.files_) {
    const auto now = files_.find(path);
    if (now == files_.end()) {
      differences.push_back(path + " missing");
    } else if (now->second != fileHash) {
      differences.push_back(path + " changed");
    }
  }
  for (const auto& [path, fileHash] : files_) {
    if (!recorded.files_.contains(path)) {
      differences.push_back(path + " added");
    }
  }
  std::string text;
  // Six differences print as four names followed by " and 2 more".
  for (std::size_t i = 0; i < differences.size() && i < kMostNamed; ++i) {
    text += (i == 0 ? "" : ", ") + differences[i];
  }
  if (differences.size() > kMostNamed) {
    text += fmt::format(" and {} more", differences.size() - kMostNamed);
  }
  return text;
}

}  // namespace app

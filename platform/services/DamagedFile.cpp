/*
 * Renames a damaged store file and its companions to a free name built from a time stamp. The name
 * is chosen first, then the main file moves, then each companion that exists. A failed main move
 * stops before the companions are touched, while a failed companion move still lets the other one
 * be tried.
 */
#include "platform/services/DamagedFile.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/services/UtcText.h"

namespace platform {

namespace {
constexpr std::array<std::string_view, 2> kCompanions = {"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  // += extends the file name itself; /= would add a path component.
  result += suffix;
  return result;
}

// A name counts as taken even if only a companion bears it, since the later renames could
// otherwise replace that file.
bool Taken(const std::filesystem::path& target) {
  std::error_code error;
  if (std::filesystem::exists(target, error)) {
    return true;
  }
  for (std::string_view companion : kCompanions) {
    if (std::filesystem::exists(WithSuffix(target, companion), error)) {
      return true;
    }
  }
  return false;
}

// Each try extends the first name, not the previous candidate: if `a.db.damaged-STAMP` is taken,
// `a.db.damaged-STAMP-2` is tried, then `a.db.damaged-STAMP-3`.
std::filesystem::path FreeName(const std::filesystem::path& file, const std::string& stamp) {
  const std::filesystem::path first = WithSuffix(file, fmt::format(".damaged-{}", stamp));
  std::filesystem::path candidate = first;
  for (int attempt = 2; Taken(candidate); ++attempt) {
    candidate = WithSuffix(first, fmt::format("-{}", attempt));
  }
  return candidate;
}
}  // namespace

std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point when) {
  const std::filesystem::path target = FreeName(file, UtcFileStamp(when));
  std::error_code error;
  std::filesystem::rename(file, target, error);
  if (error) {
    LogError("Cannot move the damaged file {} aside to {}: {}", file.string(), target.string(),
             error.message());
    return std::nullopt;
  }
  // A companion left behind would be replayed into a fresh file at the old name, so that
  // counts as a failure too.
  bool movedAll = true;
  for (std::string_view companion : kCompanions) {
    const std::filesystem::path from = WithSuffix(file, companion);
    if (!std::filesystem::exists(from, error)) {
      continue;
    }
    std::filesystem::rename(from, WithSuffix(target, companion), error);
    if (error) {
      LogError("Moved {} aside to {}, but not {}: {}", file.string(), target.string(),
               from.string(), error.message());
      movedAll = false;
    }
  }
  if (!movedAll) {
    return std::nullopt;
  }
  return target;
}

}  // namespace platform

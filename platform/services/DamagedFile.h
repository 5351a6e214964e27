#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace platform {

// Moves a damaged store file out of the way without deleting it: `file` becomes
// `file.damaged-STAMP` (with "-2", "-3", ... if that name is taken) and its SQLite companions
// `file-wal` and `file-shm` move along under the matching names, so the set still opens
// together. Gives the new name of `file`, or none (with a logged error) if any of the set could not
// move.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file,
                                                      std::chrono::system_clock::time_point when);

}  // namespace platform

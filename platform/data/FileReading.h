#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// What reading a whole file gave: its bytes, or why it was refused (one sentence).
struct FileText {
  std::optional<std::string> bytes;
  std::string refusal;
};

// The most any of the game's own readers takes from a file it was not given a limit for.
inline constexpr std::uint64_t kMostFileBytes = 64u << 20;

// Reads a whole file that must be a regular file of at most `mostBytes`. The file is opened
// without blocking and checked before anything is read, so a FIFO, a device (/dev/zero) or a
// folder where a file is expected is refused at once instead of hanging the game or filling its
// memory; a file that grows past the limit while it is read is refused too.
FileText ReadRegularFile(const std::filesystem::path& file,
                         std::uint64_t mostBytes = kMostFileBytes);

// A descriptor open for appending to a regular file (made if missing), readable too, or -1 with
// `refusal` set: a FIFO, a device or a folder in its place is refused without blocking.
int OpenRegularFileToAppend(const std::filesystem::path& file, std::string& refusal);

}  // namespace platform

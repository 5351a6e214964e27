#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "level_layout/LevelData.h"
#include "platform/core/Resources.h"

namespace Korvane::Tools::LevelEditor {

// Layout files: one JSON object {"levelObjects": [piece, ...]}, each piece
//   {"Object": "resource/path/of/the/template", "ActiveSelf": true,
//    "ParametersJSON": {...} or "text", "RootTransfrom": {...}, "ChildTransfrom": {...}}
// with transforms {"LocalPosition": [x, y, z], "LocalRotation": [x, y, z, w],
// "LocalScale": [x, y, z]}. Members left out keep their defaults (active, no parameters, the
// identity placement). A piece that cannot be read, or names no template in `resources`, is
// left out with an error; a file that cannot be read at all gives an empty layout with an
// error. `source` names the file in those messages.
// The limits of a layout, checked before it is parsed (the file's size, the text's length) and
// before its pieces are built (their number): a shipped level is about 10 KB with about fifty
// pieces, so these leave a designer a hundred times that.
inline constexpr std::uint64_t kMostLevelFileBytes = 1u << 20;
inline constexpr std::size_t kMostLevelPieces = 5000;

std::shared_ptr<LevelData> ReadLevelData(std::string_view text,
                                         const platform::ResourceStore& resources,
                                         std::string_view source);
std::shared_ptr<LevelData> ReadLevelDataFile(const std::filesystem::path& file,
                                             const platform::ResourceStore& resources);

// N of "Level N.json" (a whole number from 1), when the file's name has that form.
std::optional<int> LevelFileNumber(const std::filesystem::path& file);

// Registers the playable "Level N.json" files of `folder`, in the order of N (from 1: the number
// the HUD shows), as the resources "`resourceFolder`/Level 0", "Level 1", ..., the zero-based
// index the level manager asks for. A level that can never end is not registered, with an error
// naming its file: a number missing between two files, a file that cannot be read, is too large
// or holds no piece, and two files with one number ("Level 01.json" beside "Level 1.json", both
// named); the levels after it move up, so the game goes on to the next playable one. Other files
// are skipped with a warning. Returns how many layouts were registered (0: an error that the
// folder has no playable level).
int AddLevelFolder(platform::ResourceStore& resources, const std::filesystem::path& folder,
                   std::string_view resourceFolder);

}  // namespace Korvane::Tools::LevelEditor

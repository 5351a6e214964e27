#pragma once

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
std::shared_ptr<LevelData> ReadLevelData(std::string_view text,
                                         const platform::ResourceStore& resources,
                                         std::string_view source);
std::shared_ptr<LevelData> ReadLevelDataFile(const std::filesystem::path& file,
                                             const platform::ResourceStore& resources);

// N of "Level N.json" (a whole number from 1), when the file's name has that form.
std::optional<int> LevelFileNumber(const std::filesystem::path& file);

// Registers every "Level N.json" of `folder` (N from 1: the number the HUD shows) as the
// resource "`resourceFolder`/Level {N − 1}", the zero-based index the level manager asks for.
// Other files are skipped with a warning. Returns how many layouts were registered.
int AddLevelFolder(platform::ResourceStore& resources, const std::filesystem::path& folder,
                   std::string_view resourceFolder);

}  // namespace Korvane::Tools::LevelEditor

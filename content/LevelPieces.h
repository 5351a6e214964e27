#pragma once

#include <string_view>

#include "platform/core/Resources.h"

namespace Korvane::Content {

// Resource folder of the level layouts ("Levels/Level 0", …) and of the pieces they place.
inline constexpr std::string_view kLevelFolder = "Levels";
inline constexpr std::string_view kPieceFolder = "LevelPieces";

// The placeholder pieces the layouts place until the real level objects exist: "Road",
// "Block" and "Pillar" (a column with a cap as its first child), each a unit shape that the
// layout sizes with its scale.
void RegisterLevelPieces(platform::ResourceStore& resources);

}  // namespace Korvane::Content

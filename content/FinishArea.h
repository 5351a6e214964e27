#pragma once

#include <string_view>

#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace Korvane::Content {

// Resource path of the finish area, for level layouts to place at the end of the track.
inline constexpr std::string_view kFinishAreaPath = "LevelPieces/FinishArea";

// The finish area of a level: the "Finish" line across the track at its origin (the runner's
// trigger switches to the finish camera there), ten rows of four capsules built when it starts
// (pills lying across the track on dark cradles, their hit points on the face toward the
// runner, a coin above, a blob shadow below),
// one every 4 units along +z from z = 3, the "BEST" flag (the high-score marker) beside the
// track, and at the far end the shooting target (hidden in the reduced presentation) with a
// gold coin spinning above it; the scene's wiring may stop the coin with
// FinishSlotMultiplier::TurnOffRotateObj. The area is 8 units wide, like the track, and about
// 44 long, with its own floor.
platform::TemplateRef MakeFinishAreaTemplate();
// One row: a FinishSlot over its four capsules.
platform::TemplateRef MakeFinishRowTemplate();

// Registers the finish area under kFinishAreaPath.
void RegisterFinishArea(platform::ResourceStore& resources);

}  // namespace Korvane::Content

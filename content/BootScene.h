#pragma once

#include "platform/core/World.h"

namespace Korvane::Content {

// Build index 0: loads the game scene at the end of its first frame.
void BuildBootScene(platform::World& world);

}  // namespace Korvane::Content

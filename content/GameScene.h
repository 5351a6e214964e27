#pragma once

#include "platform/core/World.h"

namespace Korvane::Content {

// Build index 1, loaded again for every level: the managers in their creation order (the SDK
// holder, the feedback registry, the HUD's UIManager before GameData, the debug holder, the
// level layout loader, the level manager), the camera, the placeholder scenery, and the wiring.
void BuildGameScene(platform::World& world);

}  // namespace Korvane::Content

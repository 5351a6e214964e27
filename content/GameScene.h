#pragma once

#include "content/ProjectileTemplates.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// Build index 1, loaded again for every level: the managers in their creation order (the SDK
// holder, the feedback registry, the HUD's UIManager before GameData, the debug holder, the
// level layout loader, the level manager), the camera, the runner with its weapon and cameras,
// the tutorial machine, the shop, the bonus wheel, the ad stand-in, the warmed-up pools and the
// wiring. `projectiles` must outlive every load of the scene (pools know templates by identity).
void BuildGameScene(platform::World& world, const ProjectileTemplates& projectiles);

}  // namespace Korvane::Content

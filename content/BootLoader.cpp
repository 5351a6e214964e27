/*
 * Leaves the boot scene for the game scene on start.
 */
#include "content/BootLoader.h"

#include "content/Game.h"
#include "platform/core/World.h"

namespace Korvane::Content {

void BootLoader::OnStart() {
  GetWorld().LoadScene(kGameScene);
}

}  // namespace Korvane::Content

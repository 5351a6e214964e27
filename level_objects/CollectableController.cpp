/*
 * Opens a group in one routine: after a single wait, the collectables are shown, the endless swing
 * is handed to the tween engine, and the ground segments are settled, with no further waits
 * between these steps.
 */
#include "level_objects/CollectableController.h"

#include <algorithm>
#include <climits>

#include "level_objects/GroundController.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {

platform::Routine CollectableController::FixPosition() {
  co_await platform::WaitSeconds{kOpenDelay};
  const int count = static_cast<int>(std::min<std::size_t>(collectables.size(), INT_MAX));
  // With 5 collectables, a limit of 8 shows 5 and a limit of -1 shows none; both are warned about.
  const int shown = std::clamp(maxOpenLimit, 0, count);
  if (shown != maxOpenLimit) {
    GetWorld().Log().Warning("Collectable group '{}' can show {} of its {} collectables",
                             Owner().name, maxOpenLimit, count);
  }
  for (int i = 0; i < shown; ++i) {
    if (platform::SceneObject* item = collectables[static_cast<std::size_t>(i)].Get()) {
      item->SetActive(true);
    }
  }
  // A group without a parent does not swing, but the rest still runs.
  if (platform::SceneObject* parent = Owner().Parent()) {
    platform::TweenEngine::Of(GetWorld())
        .RotateLocal(*parent, {0.0f, 0.0f, rotationAmaount}, platform::RotationPath::Shortest,
                     {.speed = kSwingDegreesPerSecond,
                      .delay = waitTime,
                      .loops = platform::kEndless,
                      .loopMode = platform::LoopMode::BackAndForth});
  }
  for (const auto& entry : groundController) {
    if (GroundController* ground = entry.Get()) {
      ground->FixPosition();
    }
  }
}

}  // namespace Korvane

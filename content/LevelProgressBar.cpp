/*
 * Each frame turns the runner's z position into a share of the way to the finish, then drives the
 * fill image and marker with it.
 */
#include "content/LevelProgressBar.h"

#include <algorithm>
#include <cmath>

#include "economy/FinishSlotMultiplier.h"
#include "platform/core/SceneObject.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Content {

void LevelProgressBar::OnFrame() {
  const PlayerController::PlayerControllerSM* runner =
      PlayerController::PlayerControllerSM::instance.Get();
  const FinishSlotMultiplier* finish = FinishSlotMultiplier::instance.Get();
  if (runner == nullptr || finish == nullptr) {
    Show(0.0f);
    return;
  }
  const float z = runner->Owner().transform.Position().z;
  // Taken once, on the first frame that finds both runner and finish.
  if (!startZ_) {
    startZ_ = z;
  }
  const float way = finish->Owner().transform.Position().z - *startZ_;
  const float run = z - *startZ_;
  // Start 2, finish 102, runner at 27: 25 / 100 gives 0.25. A NaN run would pass through clamp
  // unchanged, hence the finite check.
  Show(way > 0.0f && std::isfinite(run) ? std::clamp(run / way, 0.0f, 1.0f) : 0.0f);
}

void LevelProgressBar::Show(float progress) {
  progress_ = progress;
  if (platform::UiImage* image = fill.Get()) {
    image->SetFillAmount(progress);
  }
  if (platform::ScreenRect* rect = marker.Get()) {
    rect->SetAnchors({progress, 0.5f}, {progress, 0.5f});
  }
}

}  // namespace Korvane::Content

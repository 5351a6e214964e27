/*
 * Moves a fold amount between 0 and 1 towards the toggle's state each frame and scales the panel
 * by its eased value, so a toggle flipped midway turns the panel round from where it stands.
 */
#include "content/FoldingPanel.h"

#include <algorithm>

#include "platform/core/World.h"

namespace Korvane::Content {

void FoldingPanel::OnStart() {
  const platform::Toggle* toggle = opener.Get();
  unfolded_ = toggle != nullptr && toggle->IsOn() ? 1.0f : 0.0f;
  Place();
}

void FoldingPanel::OnFrame() {
  const platform::Toggle* toggle = opener.Get();
  if (toggle == nullptr) {
    return;
  }
  // A fold time of zero or less gives a whole step, which snaps the panel.
  const float step = foldSeconds > 0.0f ? GetWorld().Time().unscaledFrameTime / foldSeconds : 1.0f;
  unfolded_ = std::clamp(unfolded_ + (toggle->IsOn() ? step : -step), 0.0f, 1.0f);
  Place();
}

void FoldingPanel::Place() {
  if (platform::SceneObject* shown = panel.Get()) {
    // Eased in and out, so the card settles instead of stopping dead.
    const float t = unfolded_ * unfolded_ * (3.0f - 2.0f * unfolded_);
    shown->transform.SetLocalScale({t, t, 1.0f});
  }
}

}  // namespace Korvane::Content

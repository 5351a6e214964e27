/*
 * Ties an endless tween to the component's enabled state, with tween_ carrying the handle from
 * OnEnable to OnDisable.
 */
#include "economy/RotationLoop.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane {

bool RotationLoop::IsTurning() const {
  platform::TweenEngine* tweens = GetWorld().FindService<platform::TweenEngine>();
  return tweens != nullptr && tweens->IsActive(tween_);
}

void RotationLoop::OnEnable() {
  // The relative turn starts from the current rotation, which lets a re-enabled object carry on
  // without a jump.
  tween_ = platform::TweenEngine::Of(GetWorld())
               .RotateLocal(Owner(), turn, platform::RotationPath::FullTurn,
                            {.duration = secondsPerTurn,
                             .ease = ease,
                             .loops = platform::kEndless,
                             .relative = true});
}

void RotationLoop::OnDisable() {
  // A world without a tween engine is tolerated here, and the handle is emptied either way.
  if (platform::TweenEngine* tweens = GetWorld().FindService<platform::TweenEngine>()) {
    tweens->Kill(tween_);
  }
  tween_ = {};
}

}  // namespace Korvane

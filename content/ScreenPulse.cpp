/*
 * Runs one endless scale tween on its own object, from start until the object is disabled.
 */
#include "content/ScreenPulse.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::Content {

void ScreenPulse::OnStart() {
  platform::TweenEngine::Of(GetWorld())
      .Scale(Owner(), platform::Vec3(scale),
             {.duration = seconds,
              .ease = platform::Ease::InOutSine,
              .loops = platform::kEndless,
              .loopMode = platform::LoopMode::BackAndForth});
}

// Kills by object, so other tweens running on this same object end too.
void ScreenPulse::OnDisable() {
  platform::TweenEngine::Of(GetWorld()).KillTweensOf(Owner());
}

}  // namespace Korvane::Content

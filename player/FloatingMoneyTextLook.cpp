/*
 * Records the colours of a text's label and image at construction and writes them back on request,
 * skipping a part that is absent.
 */
#include "player/FloatingMoneyTextLook.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenEngine.h"

namespace Korvane::PlayerController {

FloatingMoneyTextLook::FloatingMoneyTextLook(platform::TextLabel* label, platform::UiImage* image)
    : label_(label), image_(image) {
  if (label != nullptr) {
    labelColor_ = label->color;
  }
  if (image != nullptr) {
    imageColor_ = image->color;
  }
}

void FloatingMoneyTextLook::Restore() {
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  // The rise runs on the owner, the fades on the label and image, so each is killed separately,
  // the fades before their colour is rewritten.
  tweens.KillTweensOf(Owner());
  if (platform::TextLabel* label = label_.Get()) {
    tweens.KillTweensOf(*label);
    label->color = labelColor_;
  }
  if (platform::UiImage* image = image_.Get()) {
    tweens.KillTweensOf(*image);
    image->color = imageColor_;
  }
}

}  // namespace Korvane::PlayerController

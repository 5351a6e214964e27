/*
 * Watches the icon's sprite late in each frame and, when it changes, applies the tint and caption
 * listed for it in `looks`.
 */
#include "content/WeaponIconLook.h"

#include <algorithm>

namespace Korvane::Content {

void WeaponIconLook::OnLateFrame() {
  platform::UiImage* image = icon.Get();
  // `applied_` lets the first pass through even if the sprite equals the initial `shown_`.
  if (image == nullptr || (applied_ && image->sprite == shown_)) {
    return;
  }
  applied_ = true;
  shown_ = image->sprite;
  const auto look = std::find_if(looks.begin(), looks.end(),
                                 [this](const Look& entry) { return entry.sprite == shown_; });
  // An unlisted sprite keeps the previous tint and caption.
  if (look == looks.end()) {
    return;
  }
  image->color = look->tint;
  if (platform::TextLabel* label = caption.Get()) {
    label->text = look->caption;
  }
}

}  // namespace Korvane::Content

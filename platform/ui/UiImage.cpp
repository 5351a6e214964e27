/*
 * Limits an image's fill amount and cuts a rectangle down to the part that the fill shows.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace platform {

void UiImage::SetFillAmount(float amount) {
  // std::clamp would pass NaN through, so it is caught first.
  fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiRect UiImage::FilledRect(const UiRect& full) const {
  UiRect filled = full;
  const Vec2 size = full.Size();
  // From x 10 to 110 at 0.25, the result ends at 35; reversed, it starts at 85.
  if (fillMethod == FillMethod::Horizontal) {
    if (fillReversed) {
      filled.min.x = full.max.x - size.x * fillAmount_;
    } else {
      filled.max.x = full.min.x + size.x * fillAmount_;
    }
  } else if (fillMethod == FillMethod::Vertical) {
    if (fillReversed) {
      filled.min.y = full.max.y - size.y * fillAmount_;
    } else {
      filled.max.y = full.min.y + size.y * fillAmount_;
    }
  }
  return filled;
}

}  // namespace platform

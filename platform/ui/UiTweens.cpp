/*
 * Binds colours, fill amounts and anchored positions to the tween engine through a getter and a
 * setter for each. The lambdas hold plain references to the element, so they depend on the tween
 * ending when its target or owner is destroyed.
 */
#include "platform/ui/UiTweens.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace platform {

namespace {
// Fills in the owner just when the caller left it null, so a tween can still be tied to some other
// object. The definition is taken by value, which leaves the caller's copy unchanged.
TweenDef OwnedByObject(Component& element, TweenDef def) {
  if (def.owner == nullptr) {
    def.owner = &element.Owner();
  }
  return def;
}
}  // namespace

TweenHandle TweenColor(TweenEngine& tweens, TextLabel& label, Color to, TweenDef def) {
  return tweens.AnimateColor(
      label, [&label] { return label.color; }, [&label](Color c) { label.color = c; }, to,
      OwnedByObject(label, std::move(def)));
}

TweenHandle TweenColor(TweenEngine& tweens, UiImage& image, Color to, TweenDef def) {
  return tweens.AnimateColor(
      image, [&image] { return image.color; }, [&image](Color c) { image.color = c; }, to,
      OwnedByObject(image, std::move(def)));
}

TweenHandle TweenFillAmount(TweenEngine& tweens, UiImage& image, float to, TweenDef def) {
  return tweens.AnimateFloat(
      image, [&image] { return image.FillAmount(); },
      [&image](float amount) { image.SetFillAmount(amount); }, to,
      OwnedByObject(image, std::move(def)));
}

TweenHandle TweenAnchoredPosition(TweenEngine& tweens, ScreenRect& rect, Vec2 to, TweenDef def) {
  return tweens.AnimateVec2(
      rect, [&rect] { return rect.AnchoredPosition(); },
      [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to,
      OwnedByObject(rect, std::move(def)));
}

}  // namespace platform

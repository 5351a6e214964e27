/*
 * Draws an outline by stacking copies of a label: AddTo creates eight dark copies on a circle and
 * then a face on top, all children of the label's object. OnLateFrame then carries the label's
 * current text, size, alignment and colour over to them.
 */
#include "content/TextOutline.h"

#include <cmath>
#include <numbers>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/ScreenRect.h"

namespace Korvane::Content {

namespace {
// The text is assigned only when it differs, which spares nine string copies on frames where
// nothing changed.
void Copy(const platform::TextLabel& from, platform::TextLabel& to, platform::Color color) {
  if (to.text != from.text) {
    to.text = from.text;
  }
  to.fontSize = from.fontSize;
  to.align = from.align;
  to.color = color;
}
}  // namespace

TextOutline& TextOutline::AddTo(platform::TextLabel& label, float width) {
  platform::SceneObject& object = label.Owner();
  platform::World& world = object.GetWorld();
  auto& outline = object.AddComponent<TextOutline>();
  outline.label = label;
  const auto over = [&world, &object, &label](platform::Vec2 offset) -> platform::TextLabel& {
    platform::SceneObject& copy = world.CreateObject("Outline", &object);
    copy.AddComponent<platform::ScreenRect>(platform::RectLayout{
        .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .anchoredPosition = offset});
    auto& text = copy.AddComponent<platform::TextLabel>();
    text.raycastTarget = false;
    text.fontSize = label.fontSize;
    text.align = label.align;
    return text;
  };
  for (std::size_t i = 0; i < kCopies; ++i) {
    // Eight steps of 45 degrees: copy 0 is shifted by (width, 0), copy 2 by (0, width).
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kCopies);
    outline.outline[i] = over(width * platform::Vec2{std::cos(angle), std::sin(angle)});
  }
  outline.face = over({0.0f, 0.0f});
  outline.face->Owner().name = "Face";
  return outline;
}

void TextOutline::OnLateFrame() {
  const platform::TextLabel* source = label.Get();
  if (source == nullptr) {
    return;
  }
  platform::Color dark = outlineColor;
  // Scales the outline's alpha by the label's, so both fade together: at a label alpha of 0.25 an
  // opaque outline also drops to 0.25.
  dark.a *= source->color.a;
  for (const auto& copy : outline) {
    if (platform::TextLabel* text = copy.Get()) {
      Copy(*source, *text, dark);
    }
  }
  if (platform::TextLabel* text = face.Get()) {
    Copy(*source, *text, source->color);
  }
}

}  // namespace Korvane::Content

#include "content/TextOutline.h"

namespace Korvane::Content {

namespace {
void Copy(const platform::TextLabel& from, platform::TextLabel& to, platform::Color color) {
  if (to.text != from.text) {
    to.text = from.text;
  }
  to.fontSize = from.fontSize;
  to.align = from.align;
  to.color = color;
}
}  // namespace

void TextOutline::OnLateFrame() {
  const platform::TextLabel* source = label.Get();
  if (source == nullptr) {
    return;
  }
  platform::Color dark = outlineColor;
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

#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Content {

// An outline for a screen label whose text and colour something else writes (the floating
// money text, whose rules tween its colour away): dark copies of the text offset round it and a
// face over them, which follow the label's text and colour after the tweens of each frame.
// Children draw over their parent, so the face, the last of them, stands for the label.
class TextOutline : public platform::Component {
 public:
  static constexpr std::size_t kCopies = 8;

  platform::Ref<platform::TextLabel> label;
  std::array<platform::Ref<platform::TextLabel>, kCopies> outline;
  platform::Ref<platform::TextLabel> face;
  platform::Color outlineColor{0.24f, 0.12f, 0.0f, 1.0f};

  void OnLateFrame() override;

  // Outlines `label` `width` canvas units wide: the copies and the face go after the children
  // its object already has.
  static TextOutline& AddTo(platform::TextLabel& label, float width);
};

}  // namespace Korvane::Content

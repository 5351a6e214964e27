#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/UiElement.h"

namespace platform {

// Where the text sits in its rectangle.
enum class TextAlign : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

// A line (or lines, split at '\n') of text in the rectangle. Assigning a text no longer than the
// one it replaces reuses its storage, so a label rewritten every frame allocates nothing.
class TextLabel : public UiElement {
 public:
  TextLabel() { raycastTarget = false; }  // a label over a button never swallows its press
  explicit TextLabel(std::string initialText) : TextLabel() { text = std::move(initialText); }

  std::string text;
  float fontSize = 36.0f;  // canvas units
  TextAlign align = TextAlign::Center;
};

}  // namespace platform

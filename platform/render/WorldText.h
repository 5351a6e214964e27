#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Geometry.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

// A line of text standing in the scene (hit points over a capsule, a piece counter), drawn by
// the program in the object's x-y plane, facing -z, centred on the object's origin vertically.
// Hide it by disabling the component or deactivating the object.
class WorldText : public Component {
 public:
  WorldText() = default;
  explicit WorldText(std::string initialText) : text(std::move(initialText)) {}

  std::string text;
  Color color = Color::White();
  float lineHeight = 0.5f;  // world units before the object's scale
  TextAlignment alignment = TextAlignment::Center;
};

}  // namespace platform

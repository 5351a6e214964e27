#pragma once

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace Korvane::Tools::LevelEditor {

// Settings of the level-building tool; the game never reads them.
class LevelObjectAttributes : public platform::Component {
 public:
  bool selectable = false;
  platform::Vec2 Tile{0.0f, 0.0f};
  float Height = 0.0f;
};

}  // namespace Korvane::Tools::LevelEditor

#pragma once

#include <vector>

#include "level_layout/LevelObject.h"
#include "platform/core/Resources.h"

namespace Korvane::Tools::LevelEditor {

// A level stored as layout: its pieces in placement order.
class LevelData : public platform::Asset {
 public:
  std::vector<LevelObject> levelObjects;
};

}  // namespace Korvane::Tools::LevelEditor

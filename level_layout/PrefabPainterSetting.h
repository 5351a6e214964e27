#pragma once

#include <map>
#include <string>

#include "platform/core/Resources.h"

namespace Korvane::Tools::LevelEditor {

// Settings of the level-building tool's piece painter; the game never reads them.
class PrefabPainterSetting : public platform::Asset {
 public:
  std::map<std::string, std::string> Folders;
  std::string templateFolder;
};

}  // namespace Korvane::Tools::LevelEditor

#pragma once

#include <string>

#include "level_layout/TransformInfo.h"
#include "platform/core/Template.h"

namespace Korvane::Tools::LevelEditor {

// One placed piece of a layout.
struct LevelObject {
  platform::TemplateRef Object;
  bool ActiveSelf = true;
  // The piece's parameter record as JSON text; read only by a piece with an ILevelObject.
  std::string ParametersJSON;
  // Under the level parent.
  TransformInfo RootTransfrom;
  // Of the piece's first child, if it has one.
  TransformInfo ChildTransfrom;
};

}  // namespace Korvane::Tools::LevelEditor

#pragma once

#include <string>
#include <string_view>

namespace Korvane::Tools::LevelEditor {

// A level piece with a parameter record (its `Data`), written and read as the JSON text of
// PrefabJson.h. Implemented by components next to platform::Component.
class ILevelObject {
 public:
  virtual ~ILevelObject() = default;

  virtual std::string SaveParameters() = 0;
  virtual void LoadParameters(std::string_view json) = 0;
};

}  // namespace Korvane::Tools::LevelEditor

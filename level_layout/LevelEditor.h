#pragma once

#include <memory>

#include "level_layout/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Korvane::Tools::LevelEditor {

using LevelDataRef = std::shared_ptr<const LevelData>;

// Builds a layout as children of the level parent. The confirmation flags and SaveData belong
// to the level-building tool; the game only sets the layout and loads it.
class LevelEditor : public platform::Component {
 public:
  bool SaveSure = false;
  bool ClearSure = false;
  LevelDataRef levelData;
  platform::Ref<platform::SceneObject> levelParent;

  const LevelDataRef& LevelData() const { return levelData; }
  void LevelData(LevelDataRef data) { levelData = std::move(data); }

  // Clears the level parent at once, then creates each piece under it, named as its template,
  // with its parameters loaded (between its creation and its start), its active flag and its
  // placement. Nothing at all without a layout. A piece without a template is left out.
  void LoadData();
  // Destroys every child of the level parent at once.
  void Clear();

  void SaveDataSure();
  void NotSure();
  void SaveData();
  void ClearQuestion();
  void ClearNot();

 private:
  void Place(const LevelObject& entry, std::size_t index);
};

}  // namespace Korvane::Tools::LevelEditor

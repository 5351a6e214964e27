#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level_layout/LevelEditor.h"
#include "main/LevelListTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"

namespace Korvane::Main {

using DataAssetRef = std::shared_ptr<const platform::Asset>;

// Chooses the level (with looping), brings it into the scene, shows its number and runs its
// lifecycle: start, win and loss, each with its event, its named feedback and the phase change.
// Registers as CORE.LEVELMANAGER. Levels are numbered from 0 in storage, from 1 on screen.
class LevelManager : public platform::Component {
 public:
  LevelListTypes LevelListType = LevelListTypes::PrefabList;
  std::vector<platform::TemplateRef> levelPrefabs;
  std::vector<DataAssetRef> levelSOs;
  std::string levelFolderPath;
  int levelObjectCount = 0;
  std::string SOFolderPath;
  int SOCount = 0;
  bool customLevel = false;
  int customLevelNo = 0;
  int currentLevel = 0;
  int startIndexAfterLoop = 0;
  platform::Event OnLevelLoad;
  platform::Event OnLevelStart;
  platform::Event OnLevelEnd;
  platform::TemplateRef currentLevelObject;
  DataAssetRef currentSO;
  platform::Ref<Tools::LevelEditor::LevelEditor> LevelEditor;

  void OnCreate() override;
  void OnStart() override;

  void SetCurrentLevelObject();
  // The list index of `currentLevel` among `totalLevelNumber` levels: in order once, then
  // from `startIndexAfterLoop` to the end, over and over. Always inside the list: a negative
  // level number plays index 0, and a loop start outside 0 … total − 1 is clamped into it.
  // No list (total ≤ 0) gives 0.
  int GetLevelIndex(int totalLevelNumber) const;
  void GetLevelCount();
  void Initialize_Prefab();
  void Initialize_SO();
  void LevelUp();

  // The scene's wiring calls these. A feedback the registry lacks stops the operation at that
  // step, with an error naming it; the later steps do not run.
  void StartGame();
  void FinishGame();
  void GameOver();

 private:
  bool PlayOrStop(std::string_view feedback, std::string_view operation);
  bool IsLevelRunning() const;
};

}  // namespace Korvane::Main

/*
 * Picks a level from a list or a resource folder, puts it into the scene and moves the game
 * through its phases. OnCreate fills the CORE slot; OnStart needs GameData registered, settles
 * currentLevel, then selects and loads according to LevelListType. StartGame must succeed before
 * FinishGame or GameOver does anything, because both check the phase held by GameData. A win also
 * advances the saved level number, which the next OnStart reads.
 */
#include "main/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "foundation/CORE.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/MissingFeedback.h"
#include "main/Registered.h"
#include "main/SaturatingInt.h"
#include "main/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Main {

namespace {
using Tools::LevelEditor::LevelData;

// The index in the name counts from 0, so the first level in a folder is "Level 0".
std::string LevelPath(std::string_view folder, int index) {
  return fmt::format("{}/Level {}", folder, index);
}

int CountOf(std::size_t size) {
  return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}
}  // namespace

void LevelManager::OnCreate() {
  LevelEditor = GetWorld().FindComponentInScene<Tools::LevelEditor::LevelEditor>();
  CORE::LEVELMANAGER = this;
}

void LevelManager::OnStart() {
  // A custom level replaces the saved number for this run only; LevelUp still advances the saved
  // one.
  currentLevel = customLevel ? customLevelNo : Registered(CORE::DATA, "GameData").LastLevel();
  if (UIManager* ui = CORE::UI.Get(); ui != nullptr && ui->levelText) {
    ui->levelText->text = fmt::format("Level {}", SaturatingAdd(currentLevel, 1));
  }
  SetCurrentLevelObject();
  switch (LevelListType) {
    case LevelListTypes::PrefabList:
    case LevelListTypes::PrefabFromFolder:
      Initialize_Prefab();
      break;
    case LevelListTypes::SOList:
    case LevelListTypes::SOFromFolder:
      Initialize_SO();
      break;
  }
}

// An empty list or a zero count leaves the current selection untouched. The folder modes rely on
// levelObjectCount and SOCount already being filled, since OnStart does not call GetLevelCount.
void LevelManager::SetCurrentLevelObject() {
  const platform::ResourceStore& resources = GetWorld().Resources();
  switch (LevelListType) {
    case LevelListTypes::PrefabList:
      if (const int n = CountOf(levelPrefabs.size()); n > 0) {
        currentLevelObject = levelPrefabs[static_cast<std::size_t>(GetLevelIndex(n))];
      }
      break;
    case LevelListTypes::PrefabFromFolder:
      if (levelObjectCount > 0) {
        currentLevelObject = resources.Find<platform::Template>(
            LevelPath(levelFolderPath, GetLevelIndex(levelObjectCount)));
      }
      break;
    case LevelListTypes::SOList:
      if (const int n = CountOf(levelSOs.size()); n > 0) {
        currentSO = levelSOs[static_cast<std::size_t>(GetLevelIndex(n))];
      }
      break;
    case LevelListTypes::SOFromFolder:
      if (SOCount > 0) {
        currentSO =
            resources.Find<platform::Asset>(LevelPath(SOFolderPath, GetLevelIndex(SOCount)));
      }
      break;
  }
}

int LevelManager::GetLevelIndex(int totalLevelNumber) const {
  const int total = totalLevelNumber;
  if (total <= 0) {
    return 0;
  }
  const int level = std::max(currentLevel, 0);
  if (level < total) {
    return level;
  }
  // With 5 levels and a loop start of 2, level 7 gives 2 + (7 - 5) % 3 = 4, and level 8 wraps to
  // 2. The clamp keeps the divisor at 1 or more.
  const int loopStart = std::clamp(startIndexAfterLoop, 0, total - 1);
  // level ≥ total > 0 and total − loopStart ≥ 1, so nothing here can overflow.
  return loopStart + (level - total) % (total - loopStart);
}

void LevelManager::GetLevelCount() {
  const platform::ResourceStore& resources = GetWorld().Resources();
  levelObjectCount = CountOf(resources.FindAll<platform::Template>(levelFolderPath).size());
  const auto assets = resources.FindAll<platform::Asset>(SOFolderPath);
  SOCount = CountOf(
      static_cast<std::size_t>(std::count_if(assets.begin(), assets.end(), [](const auto& asset) {
        // Templates can turn up among the assets, so they are left out of the data-asset count.
        return dynamic_cast<const platform::Template*>(asset.get()) == nullptr;
      })));
}

// With nothing selected, OnLevelLoad does not fire either.
void LevelManager::Initialize_Prefab() {
  if (!currentLevelObject) {
    return;
  }
  GetWorld().Copy(*currentLevelObject);
  OnLevelLoad.Invoke();
}

void LevelManager::Initialize_SO() {
  if (!currentSO) {
    return;
  }
  Tools::LevelEditor::LevelEditor& loader = Registered(LevelEditor, "level layout loader");
  // The layout must be handed over before LoadData. The cast yields null for an asset that is not
  // a LevelData.
  loader.LevelData(std::dynamic_pointer_cast<const LevelData>(currentSO));
  loader.LoadData();
  OnLevelLoad.Invoke();
}

void LevelManager::LevelUp() {
  GameData& data = Registered(CORE::DATA, "GameData");
  data.LastLevel(SaturatingAdd(data.LastLevel(), 1));
}

void LevelManager::StartGame() {
  if (!PlayOrStop("OnStart", "StartGame")) {
    return;
  }
  // Listeners run before the phase changes, so they still see the previous one.
  OnLevelStart.Invoke();
  GameData& data = Registered(CORE::DATA, "GameData");
  data.GameState(data.TutorialFinished() ? GameStates::OnGame : GameStates::Tutorial);
}

// Once the phase is Win or Fail the guard turns further calls away, so a level is not finished
// twice.
void LevelManager::FinishGame() {
  if (!IsLevelRunning()) {
    return;
  }
  OnLevelEnd.Invoke();
  if (!PlayOrStop("OnWin", "FinishGame")) {
    return;
  }
  Registered(CORE::DATA, "GameData").GameState(GameStates::Win);
  // This comes after the phase write, whose analytics event takes its level from the saved number.
  LevelUp();
}

void LevelManager::GameOver() {
  if (!IsLevelRunning()) {
    return;
  }
  OnLevelEnd.Invoke();
  if (!PlayOrStop("OnLose", "GameOver")) {
    return;
  }
  Registered(CORE::DATA, "GameData").GameState(GameStates::Fail);
}

bool LevelManager::IsLevelRunning() const {
  const GameStates phase = Registered(CORE::DATA, "GameData").GameState();
  return phase == GameStates::Tutorial || phase == GameStates::OnGame;
}

// Only MissingFeedback is caught, so any other exception still reaches the caller.
bool LevelManager::PlayOrStop(std::string_view feedback, std::string_view operation) {
  try {
    PlayFeedback(feedback);
    return true;
  } catch (const MissingFeedback& missing) {
    GetWorld().Log().Error("{} stopped: {}", operation, missing.what());
    return false;
  }
}

}  // namespace Korvane::Main

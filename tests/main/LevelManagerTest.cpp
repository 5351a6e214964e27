/*
 * These tests take a LevelManager through choosing a level, loading it, and starting and ending
 * play, in the scene that GameScene builds. Build finishes the creation steps, and the first world
 * step then loads the level and writes its text, so handlers for OnLevelLoad are added between the
 * two. The phase in GameData decides which later calls count: StartGame leaves PreGame, and the
 * first FinishGame or GameOver ends the run. Levels are counted from zero when saved and looked
 * up, and from one in the text and the events.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "foundation/CORE.h"
#include "level_layout/LevelData.h"
#include "level_layout/LevelEditor.h"
#include "main/LevelManager.h"
#include "main/PreferenceKeys.h"
#include "platform/core/Template.h"
#include "tests/main/GameSceneFixture.h"

namespace Korvane::Main {
namespace {

using platform::LevelEvent;
using platform::LogLevel;
using platform::SceneObject;
using platform::TemplateRef;
using testing::GameScene;
using Tools::LevelEditor::LevelData;

constexpr int kMax = std::numeric_limits<int>::max();

// Makes templates named "Level 0", "Level 1" and so on. Each lambda holds its own copy of the
// name, since it is called long after the loop variable is gone.
std::vector<TemplateRef> Levels(int count) {
  std::vector<TemplateRef> levels;
  for (int i = 0; i < count; ++i) {
    const std::string name = "Level " + std::to_string(i);
    levels.push_back(platform::MakeTemplate(
        name, [name](platform::World& world) -> SceneObject& { return world.CreateObject(name); }));
  }
  return levels;
}

TEST(LevelManager, TheLevelIndexRunsInOrderThenLoopsAndNeverLeavesTheList) {
  struct Case {
    int total;
    int startIndexAfterLoop;
    int level;
    int index;
  };
  // Below the total the level is its own index. From there on the index is start + (level - total)
  // % (total - start): with 5 levels from 2, level 11 gives 2 + 6 % 3 = 2, and kMax gives 2 + 2 =
  // 4. A loop start of 5 or 99 becomes 4, leaving a cycle of one level. A total of zero or less
  // gives 0, so a caller must check for an empty list before using the index.
  const Case cases[] = {
      // 5 levels repeating from index 2.
      {5, 2, 0, 0},
      {5, 2, 1, 1},
      {5, 2, 2, 2},
      {5, 2, 3, 3},
      {5, 2, 4, 4},
      {5, 2, 5, 2},
      {5, 2, 6, 3},
      {5, 2, 7, 4},
      {5, 2, 8, 2},
      {5, 2, 9, 3},
      {5, 2, 10, 4},
      {5, 2, 11, 2},
      // The whole list repeats.
      {5, 0, 12, 2},
      // Bad inputs map into the list: a negative level plays the first level, a loop start
      // outside 0 … total − 1 is clamped into it, and the top of the int range stays inside.
      {5, 2, -1, 0},
      {5, 2, std::numeric_limits<int>::min(), 0},
      {5, -3, 7, 2},
      {5, 5, 7, 4},
      {5, 99, 12, 4},
      {5, 2, kMax, 4},
      {1, 0, 40, 0},
      {0, 0, 3, 0},
      {-4, 0, 3, 0},
  };
  for (const Case& c : cases) {
    GameScene scene;
    scene.Build();
    // The world is never stepped in this test, so no level is loaded and the index comes from
    // these two fields and the argument alone.
    scene.manager->startIndexAfterLoop = c.startIndexAfterLoop;
    scene.manager->currentLevel = c.level;
    EXPECT_EQ(scene.manager->GetLevelIndex(c.total), c.index)
        << c.total << " levels, loop from " << c.startIndexAfterLoop << ", level " << c.level;
  }
}

TEST(LevelManager, TheSavedLevelIsShownFromOneAndItsTemplateCopied) {
  GameScene scene;
  const auto levels = Levels(5);
  scene.Build([&](LevelManager& manager) { manager.levelPrefabs = levels; });
  int loads = 0;
  // The load happens in the first step and not during Build, so a handler added here is still in
  // time to count it.
  scene.manager->OnLevelLoad.Add([&] { ++loads; });
  scene.world.Step();
  EXPECT_EQ(scene.LevelText(), "Level 1");
  // The field holds the template itself, while the object in the world is a copy carrying the
  // "(Clone)" suffix.
  EXPECT_EQ(scene.manager->currentLevelObject, levels[0]);
  EXPECT_NE(scene.world.FindObject("Level 0(Clone)"), nullptr);
  EXPECT_EQ(loads, 1);
}

TEST(LevelManager, ACustomLevelPlaysInsteadOfTheSavedOne) {
  GameScene scene;
  const auto levels = Levels(5);
  scene.world.Preferences().SetInt(PreferenceKeys::kLastLevel, 3);
  scene.Build([&](LevelManager& manager) {
    manager.levelPrefabs = levels;
    manager.customLevel = true;
    manager.customLevelNo = 7;
  });
  scene.world.Step();
  EXPECT_EQ(scene.LevelText(), "Level 8");
  // Level 7 of 5 loops from the start of the list: (7 - 5) % 5 = 2. The saved level 3 would have
  // shown "Level 4" and taken levels[3].
  EXPECT_EQ(scene.manager->currentLevelObject, levels[2]);
}

TEST(LevelManager, FolderSourcesFindTheirLevelsByZeroBasedPath) {
  GameScene scene;
  const auto levels = Levels(3);
  for (int i = 0; i < 3; ++i) {
    scene.world.Resources().Add("Stages/Level " + std::to_string(i), levels[i]);
    scene.world.Resources().Add("Layouts/Level " + std::to_string(i),
                                std::make_shared<LevelData>());
  }
  scene.world.Preferences().SetInt(PreferenceKeys::kLastLevel, 4);
  scene.Build([](LevelManager& manager) {
    manager.LevelListType = LevelListTypes::PrefabFromFolder;
    manager.levelFolderPath = "Stages";
    manager.SOFolderPath = "Layouts";
    manager.startIndexAfterLoop = 1;
  });
  // The call counts both folders, whichever source is selected; only the prefab folder supplies
  // the level below.
  scene.manager->GetLevelCount();
  EXPECT_EQ(scene.manager->levelObjectCount, 3);
  EXPECT_EQ(scene.manager->SOCount, 3);
  scene.world.Step();
  // Saved level 4 with 3 levels looping from 1 gives 1 + (4 - 3) % 2 = 2. The text keeps the
  // unlooped number, 4 + 1 = 5.
  EXPECT_EQ(scene.manager->currentLevelObject, levels[2]);
  EXPECT_EQ(scene.LevelText(), "Level 5");
}

TEST(LevelManager, ALayoutSourceBuildsThroughTheLoaderAndAnAssetOfAnotherKindBuildsNothing) {
  struct NotALayout : platform::Asset {};
  auto layout = std::make_shared<LevelData>();
  // A single entry in the layout means exactly one child under the parent when the loader builds
  // it.
  layout->levelObjects.resize(1);
  layout->levelObjects[0].Object = Levels(1)[0];
  for (bool isLayout : {true, false}) {
    GameScene scene;
    SceneObject* parent = nullptr;
    scene.Build([&](LevelManager& manager) {
      manager.LevelListType = LevelListTypes::SOList;
      manager.levelSOs = {isLayout ? DataAssetRef(layout)
                                   : DataAssetRef(std::make_shared<NotALayout>())};
      parent = &scene.world.CreateObject("LevelParent");
      auto& loader =
          scene.world.CreateObject("Loader").AddComponent<Tools::LevelEditor::LevelEditor>();
      // The loader and its parent are created inside the build scope, so they are ready before the
      // step that loads the level.
      loader.levelParent = parent;
    });
    int loads = 0;
    scene.manager->OnLevelLoad.Add([&] { ++loads; });
    scene.world.Step();
    EXPECT_EQ(parent->transform.ChildCount(), isLayout ? 1u : 0u);
    // OnLevelLoad is raised even when the asset is not a layout and nothing was built, so a
    // handler cannot take the event as proof that level objects exist.
    EXPECT_EQ(loads, 1);
  }
}

TEST(LevelManager, AnEmptySourceLoadsNothingButStillShowsTheNumber) {
  GameScene scene;
  scene.Build([](LevelManager& manager) { manager.LevelListType = LevelListTypes::SOFromFolder; });
  int loads = 0;
  scene.manager->OnLevelLoad.Add([&] { ++loads; });
  scene.world.Step();
  // An empty source, unlike an asset of the wrong kind, ends the load before the event.
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(scene.LevelText(), "Level 1");
}

TEST(LevelManager, StartGameRepeatsEveryStepAndEntersTheTutorialUntilItIsFinished) {
  GameScene scene;
  scene.Build();
  scene.world.Step();
  int starts = 0;
  scene.manager->OnLevelStart.Add([&] { ++starts; });
  scene.manager->StartGame();
  // No preference is saved, so the tutorial counts as unfinished and the first start goes there.
  EXPECT_EQ(scene.data->GameState(), GameStates::Tutorial);
  scene.data->TutorialFinished(true);
  scene.manager->StartGame();
  EXPECT_EQ(scene.data->GameState(), GameStates::OnGame);
  // StartGame does not check the phase: the second call, made while the tutorial runs, raises the
  // event, plays the feedback and sends a Started entry again.
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(scene.Played(GameScene::kOnStart), 2);
  EXPECT_EQ(scene.world.Analytics().Events().size(), 2u);
}

TEST(LevelManager, FinishGameWinsOnceFromEitherRunningPhaseAndRaisesTheLevel) {
  for (bool tutorialFinished : {false, true}) {
    GameScene scene;
    scene.world.Preferences().SetInt(PreferenceKeys::kLastLevel, 4);
    // The bool becomes 0 or 1 as an int, the form in which the flag is stored.
    scene.world.Preferences().SetInt(PreferenceKeys::kTutorialFinished, tutorialFinished);
    scene.Build();
    scene.world.Step();
    int ends = 0;
    scene.manager->OnLevelEnd.Add([&] { ++ends; });
    scene.manager->StartGame();
    scene.manager->FinishGame();
    // The first FinishGame has already moved the phase to Win, so this call and the GameOver after
    // it find no running phase and do nothing. Without that check the level would rise twice.
    scene.manager->FinishGame();
    scene.manager->GameOver();

    EXPECT_EQ(scene.data->GameState(), GameStates::Win);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(scene.Played(GameScene::kOnWin), 1);
    EXPECT_EQ(scene.Played(GameScene::kOnLose), 0);
    EXPECT_EQ(scene.data->LastLevel(), 5);
    // The event carries 4 + 1 = 5, so it is sent before LastLevel is raised; the other order would
    // report 6.
    EXPECT_EQ(scene.world.Analytics().Events().back(),
              (platform::AnalyticsRecorder::Entry{LevelEvent::Completed, 5}));
  }
}

TEST(LevelManager, GameOverLosesOnceWithoutRaisingTheLevelAndNothingEndsBeforeTheStart) {
  GameScene scene;
  scene.Build();
  scene.world.Step();
  int ends = 0;
  scene.manager->OnLevelEnd.Add([&] { ++ends; });
  // The phase is still PreGame, so neither ending has a run to end.
  scene.manager->FinishGame();
  scene.manager->GameOver();
  EXPECT_EQ(scene.data->GameState(), GameStates::PreGame);
  EXPECT_EQ(ends, 0);

  scene.manager->StartGame();
  scene.manager->GameOver();
  scene.manager->GameOver();
  scene.manager->FinishGame();
  EXPECT_EQ(scene.data->GameState(), GameStates::Fail);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scene.Played(GameScene::kOnLose), 1);
  EXPECT_EQ(scene.data->LastLevel(), 0);
}

TEST(LevelManager, AMissingFeedbackStopsTheOperationWithAnErrorNamingIt) {
  GameScene scene;
  // The registry gets no "OnStart" player, the one StartGame asks for.
  scene.Build({}, {"OnWin", "OnLose"});
  scene.world.Step();
  int starts = 0;
  scene.manager->OnLevelStart.Add([&] { ++starts; });
  scene.manager->StartGame();
  // The feedback is played before the event, the phase change and the analytics entry, so a
  // missing one leaves all three undone. The exception does not reach the caller: it ends up in
  // the log with the operation and the name.
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(scene.data->GameState(), GameStates::PreGame);
  EXPECT_TRUE(scene.world.Analytics().Events().empty());
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Error, "StartGame stopped"));
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Error, "\"OnStart\""));
}

TEST(LevelManager, ANegativeSavedLevelPlaysAndShowsTheFirstLevel) {
  GameScene scene;
  const auto levels = Levels(5);
  scene.world.Preferences().SetInt(PreferenceKeys::kLastLevel, -5);
  scene.Build([&](LevelManager& manager) { manager.levelPrefabs = levels; });
  scene.world.Step();
  EXPECT_EQ(scene.LevelText(), "Level 1");
  EXPECT_EQ(scene.manager->currentLevelObject, levels[0]);
  EXPECT_TRUE(scene.world.Log().Contains(LogLevel::Warning, "\"LastLevel\" is -5"));
  scene.manager->LevelUp();
  // The level rises from the corrected 0 to 1; counting on from the saved -5 would give -4.
  EXPECT_EQ(scene.data->LastLevel(), 1);
}

TEST(LevelManager, TheLevelNumberStopsAtTheTopOfTheIntRange) {
  GameScene scene;
  scene.world.Preferences().SetInt(PreferenceKeys::kLastLevel, kMax);
  scene.Build();
  scene.world.Step();
  // The shown number is the level plus one, limited to the int range, so here it equals the saved
  // level.
  EXPECT_EQ(scene.LevelText(), "Level 2147483647");
  scene.manager->LevelUp();
  EXPECT_EQ(scene.data->LastLevel(), kMax);
}

}  // namespace
}  // namespace Korvane::Main

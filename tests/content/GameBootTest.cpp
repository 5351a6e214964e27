/*
 * Boots the whole game headless and checks what a player finds after launch: level, money, built
 * pieces, settings and the start tap. A test seeds the preference store first, then calls Boot,
 * then steps the world, because Boot itself runs no frames. Results are read from the HUD's
 * labels, the scene, the store and the CORE references. Those references are shared by all games
 * in the process rather than owned by one BootedGame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Game.h"
#include "content/Hud.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "level_layout/LevelData.h"
#include "level_layout/LevelEditor.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "main/PreferenceKeys.h"
#include "main/UIManager.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Content {
namespace {

using Main::CORE;
using platform::LogLevel;
using platform::SceneObject;
using platform::testing::TestWorld;

// The game booted headless through InstallGame, with a store and touch input of the test's.
struct BootedGame {
  TestWorld world;
  // The test and the game share this store, so a test can plant saved values before Boot and read
  // what the game wrote afterwards.
  std::shared_ptr<platform::MemoryPreferenceStore> store =
      std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ScriptedInputBackend> touch =
      std::make_shared<platform::ScriptedInputBackend>();

  // Anything the game should find as already saved must be in the store before this call.
  void Boot() {
    InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR, .preferences = store, .input = touch});
  }
  // The text the HUD shows in the label of that name.
  std::string Shown(std::string_view name) const {
    // The first label with a matching name wins; if there is none, the returned message makes the
    // failed comparison explain itself.
    for (auto* label : world.FindComponentsInScene<platform::TextLabel>()) {
      if (label->Owner().name == name) {
        return label->text;
      }
    }
    return "(no label named " + std::string(name) + ")";
  }
  SceneObject& LevelParent() const {
    return *world.FindComponentInScene<Tools::LevelEditor::LevelEditor>()->levelParent;
  }
  // The pieces of the layout shown as "Level N".
  std::size_t Pieces(int shownNumber) {
    // Resource names count from zero, so shown level 1 is looked up as "Levels/Level 0". A layout
    // that is not found counts as 0 pieces.
    const auto layout = world.Resources().Find<Tools::LevelEditor::LevelData>(
        "Levels/Level " + std::to_string(shownNumber - 1));
    return layout ? layout->levelObjects.size() : 0u;
  }
  void TapScreenCentre() {
    // The tap is only queued with the backend; the step that follows gives the game a frame to
    // react to it.
    touch->Tap(1, world.FindService<platform::UiSystem>()->ScreenSize() * 0.5f);
    world.Step();
  }
};

struct ShippedCount {
  int count;
  int loopStart;  // zero-based
};

// The shipped layouts and the index the levels loop back to, as the booted game counts them.
ShippedCount ShippedLevels() {
  // This game is destroyed on return, so the two numbers are copied out while its level manager
  // still exists.
  BootedGame game;
  game.Boot();
  game.world.Step(3);
  return {CORE::LEVELMANAGER->SOCount, CORE::LEVELMANAGER->startIndexAfterLoop};
}

TEST(GameBoot, AFirstLaunchShowsLevelOneAndNoMoneyAndBuildsTheFirstLayout) {
  BootedGame game;
  game.Boot();
  game.world.Step(3);

  EXPECT_EQ(game.world.ActiveSceneIndex(), kGameScene);
  EXPECT_EQ(game.Shown("LevelText"), "Level 1");
  EXPECT_EQ(game.Shown("MoneyText"), "0");
  // Each layout entry must yield exactly one direct child of the level parent.
  EXPECT_EQ(game.LevelParent().transform.ChildCount(), game.Pieces(1));
  EXPECT_EQ(game.world.Log().Count(LogLevel::Error), 0u);
  EXPECT_EQ(game.world.Log().Count(LogLevel::Warning), 0u);
}

TEST(GameBoot, TheSavedLevelAndMoneyShowAndTheLevelsLoopFromTheLoopStart) {
  const ShippedCount shipped = ShippedLevels();
  // The loop needs at least two layouts, or the one expected below would not exist.
  ASSERT_GT(shipped.count, shipped.loopStart + 1);
  BootedGame game;
  // Two past the last layout: the second layout of the loop.
  game.store->SetInt(Main::PreferenceKeys::kLastLevel, shipped.count + 1);
  game.store->SetInt(Main::PreferenceKeys::kMoney, 250);
  game.Boot();
  game.world.Step(3);

  EXPECT_EQ(game.Shown("LevelText"), "Level " + std::to_string(shipped.count + 2));
  EXPECT_EQ(game.Shown("MoneyText"), "250");
  // Say 12 layouts looping to index 3: saved level 13 shows as "Level 14". Index 12 would wrap to
  // 3, so 13 wraps to 4, which Pieces takes as shown number 5, loopStart + 2.
  EXPECT_EQ(game.LevelParent().transform.ChildCount(), game.Pieces(shipped.loopStart + 2));
}

TEST(GameBoot, TheHudIsRegisteredBeforeGameDataWritesTheMoneyAtItsCreation) {
  BootedGame game;
  game.store->SetInt(Main::PreferenceKeys::kMoney, 250);
  game.Boot();
  // Stepping further would let later frames fill in the money and hide a wrong creation order.
  game.world.Step();  // the boot scene starts and loads the game scene: creation steps only
  ASSERT_TRUE(CORE::UI.IsAlive());
  EXPECT_EQ(CORE::UI->moneyText->text, "250");
  EXPECT_TRUE(CORE::DATA.IsAlive());
  EXPECT_TRUE(CORE::LEVELMANAGER.IsAlive());
}

TEST(GameBoot, EveryLayoutBuildsItsPiecesAndEndsInTheFinishArea) {
  // Each layout gets its own game and store, with the zero-based saved level set to one less than
  // the number shown.
  for (int shown = 1; shown <= 3; ++shown) {
    BootedGame game;
    game.store->SetInt(Main::PreferenceKeys::kLastLevel, shown - 1);
    game.Boot();
    game.world.Step(3);
    EXPECT_EQ(game.Shown("LevelText"), "Level " + std::to_string(shown));
    SceneObject& level = game.LevelParent();
    ASSERT_EQ(level.transform.ChildCount(), game.Pieces(shown)) << shown;
    // Children follow the layout's order, so the last child must be the finish area.
    EXPECT_EQ(level.transform.Child(level.transform.ChildCount() - 1).Owner().name, "FinishArea");
    EXPECT_TRUE(FinishSlotMultiplier::instance.IsAlive());
    EXPECT_EQ(game.world.Log().Count(LogLevel::Error), 0u) << shown;
  }
}

TEST(GameBoot, TheRegistryHoldsEveryFeedbackTheGamePlays) {
  BootedGame game;
  game.Boot();
  game.world.Step(2);
  ASSERT_TRUE(CORE::FX.IsAlive());
  for (const char* name :
       {"OnStart", "OnWin", "OnLose", "Stop", "Rigid", "Soft", "SoftVibration"}) {
    EXPECT_TRUE(CORE::FX->List().contains(name)) << name;
  }
}

TEST(GameBoot, TappingTheStartScreenStartsTheLevelAndCountsEarningsFromThere) {
  BootedGame game;
  game.store->SetInt(Main::PreferenceKeys::kMoney, 250);
  game.Boot();
  game.world.Step(3);
  game.TapScreenCentre();

  Main::GameData& data = *CORE::DATA;
  EXPECT_EQ(data.GameState(), Main::GameStates::Tutorial);
  // The balance at the tap is the baseline: the 250 already saved must be recorded as initial
  // money.
  EXPECT_EQ(data.initMoney, 250);
  EXPECT_FALSE(game.world.FindObject("StartScreen"));
  // Exactly one event may exist after the tap; the assertion also guards the index below. Its
  // level is the shown number, not the zero-based index.
  ASSERT_EQ(game.world.Analytics().Events().size(), 1u);
  EXPECT_EQ(game.world.Analytics().Events()[0].level, 1);
}

TEST(GameBoot, TheSettingsTogglesWriteTheSettingsAndRestartReloadsTheScene) {
  BootedGame game;
  game.Boot();
  game.world.Step(3);
  Main::UIManager& firstHud = *CORE::UI;
  // The restart destroys this HUD, leaving firstHud dangling. Only the Ref may be used after that,
  // to ask whether the old HUD is still alive.
  const platform::Ref<Main::UIManager> oldHud(firstHud);
  firstHud.soundToggle->Click();
  firstHud.fpsToggle->Click();
  // The default of -1 tells a setting that was never written from one saved as 0. One click turns
  // sound off (0) and the FPS display on (1).
  EXPECT_EQ(game.store->GetInt(Main::PreferenceKeys::kSound, -1), 0);
  EXPECT_EQ(game.store->GetInt(Main::PreferenceKeys::kFPS, -1), 1);
  EXPECT_TRUE(firstHud.fpsPanel->IsActiveSelf());

  game.world.FindObject("RestartButton")->FindComponent<platform::Button>()->Click();
  game.world.Step(2);
  EXPECT_FALSE(oldHud.IsAlive());
  ASSERT_TRUE(CORE::UI.IsAlive());
  // The new HUD must take both settings from the store, since the old toggles are gone.
  EXPECT_FALSE(CORE::UI->soundToggle->IsOn());
  EXPECT_TRUE(CORE::UI->fpsPanel->IsActiveSelf());
  EXPECT_EQ(game.Shown("LevelText"), "Level 1");
}

TEST(GameBoot, TheSettingsSwitchIsFoundForTheProgramsKey) {
  BootedGame game;
  // Before the game is installed there is no switch, and the lookup answers with null instead of
  // failing.
  EXPECT_EQ(FindSettingsSwitch(game.world), nullptr);
  game.Boot();
  game.world.Step(3);
  platform::Toggle* settings = FindSettingsSwitch(game.world);
  ASSERT_NE(settings, nullptr);
  EXPECT_FALSE(settings->IsOn());
  settings->Click();
  EXPECT_TRUE(settings->IsOn());
}

TEST(GameBoot, AWorldThatAlreadyHasScenesIsRefused) {
  TestWorld world;
  // One scene with an empty builder is enough to make the build list non-empty.
  world.Scenes().Add("Other", [](platform::World&) {});
  InstallGame(world);
  // The count stays at 1: a refused install adds none of its own scenes and reports the reason in
  // the log.
  EXPECT_EQ(world.Scenes().Count(), 1);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "empty build list"));
}

}  // namespace
}  // namespace Korvane::Content

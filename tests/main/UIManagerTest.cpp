/*
 * Checks the HUD: its stored settings, the fold-out settings panel and the pause it holds, the
 * icon punch and the game reset, with short tests of the frame-rate readout and tab order at the
 * end. Hud fills in the UIManager's fields while the scene is being built, so they are set before
 * the first Step starts the managers. Tests that need other starting values write them between
 * building the Hud and that first Step.
 */
#include <gtest/gtest.h>

#include "main/FPSDisplay.h"
#include "main/GamePause.h"
#include "main/PreferenceKeys.h"
#include "main/TabController.h"
#include "main/UIManager.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Toggle.h"
#include "tests/main/GameSceneFixture.h"

namespace Korvane::Main {
namespace {

using platform::SceneObject;
using platform::ScreenRect;
using platform::Toggle;
using platform::Vec2;
using platform::Vec3;
using testing::GameScene;

// The game scene with the settings toggles and the frame-rate panel, each on its rectangle,
// and the progress icon.
struct Hud : GameScene {
  Toggle* sound = nullptr;
  Toggle* vibration = nullptr;
  Toggle* fps = nullptr;
  SceneObject* fpsPanel = nullptr;
  ScreenRect* icon = nullptr;

  Hud() {
    world.AddSystem<platform::TweenEngine>();
    // Build has already assigned ui when it calls this, and its build scope is still open, so the
    // new objects and fields are in place before the components start.
    Build([this](LevelManager&) {
      for (Toggle** toggle : {&sound, &vibration, &fps}) {
        SceneObject& object = world.CreateObject("Toggle", &ui->Owner());
        object.AddComponent<ScreenRect>();
        *toggle = &object.AddComponent<Toggle>();
      }
      fpsPanel = &world.CreateObject("FPS", &ui->Owner());
      fpsPanel->AddComponent<ScreenRect>();
      icon = &world.CreateObject("Icon", &ui->Owner()).AddComponent<ScreenRect>();
      ui->soundToggle = sound;
      ui->vibrationToggle = vibration;
      ui->fpsToggle = fps;
      ui->fpsPanel = fpsPanel;
      ui->circleProgressImage = icon;
    });
  }

  std::array<Vec2, 4> Positions() const {
    return {sound->Owner().FindComponent<ScreenRect>()->AnchoredPosition(),
            vibration->Owner().FindComponent<ScreenRect>()->AnchoredPosition(),
            fps->Owner().FindComponent<ScreenRect>()->AnchoredPosition(),
            fpsPanel->FindComponent<ScreenRect>()->AnchoredPosition()};
  }
};

// Entries follow the order of Positions: sound, vibration, frame rate, then the panel. Closed, the
// three toggles share one place.
constexpr std::array<Vec2, 4> kOpen{{{160, -210}, {95, -325}, {160, -440}, {150, -600}}};
constexpr std::array<Vec2, 4> kClosed{{{95, -95}, {95, -95}, {95, -95}, {150, -300}}};

TEST(UIManager, FirstLaunchShowsSoundAndVibrationOnTheFrameRateOffAndNoMoney) {
  Hud hud;
  int wired = 0;
  // The listener is added before the first Step, so a count of 0 shows that putting the toggles
  // into their starting state does not report a change.
  hud.sound->onChanged.Add([&](bool) { ++wired; });
  hud.world.Step();
  EXPECT_TRUE(hud.sound->IsOn());
  EXPECT_TRUE(hud.vibration->IsOn());
  EXPECT_FALSE(hud.fps->IsOn());
  EXPECT_FALSE(hud.fpsPanel->IsActiveSelf());
  EXPECT_EQ(hud.ui->moneyText->text, "0");
  EXPECT_EQ(wired, 0);
}

TEST(UIManager, TheStoredSettingsAndMoneyShowAtStart) {
  Hud hud;
  // The preferences must be written before the first Step, because the toggles take their state
  // from them at the start.
  hud.world.Preferences().SetInt(PreferenceKeys::kFPS, 1);
  hud.world.Preferences().SetInt(PreferenceKeys::kSound, 0);
  hud.world.Step();
  hud.data->Money(-42);
  EXPECT_FALSE(hud.sound->IsOn());
  EXPECT_TRUE(hud.fps->IsOn());
  EXPECT_TRUE(hud.fpsPanel->IsActiveSelf());
  EXPECT_EQ(hud.ui->moneyText->text, "-42");
}

TEST(UIManager, TheSettingsFanOutAndFoldInAndAnImmediateCloseEndsClosed) {
  Hud hud;
  hud.world.Step();
  hud.ui->ToggleSettings(true);
  hud.world.StepSeconds(0.5f);
  EXPECT_EQ(hud.Positions(), kOpen);

  hud.ui->ToggleSettings(false);
  hud.world.StepSeconds(0.1f);
  // The in-back ease pulls back first: the panel moves away from its closed place.
  EXPECT_LT(hud.Positions()[3].y, kOpen[3].y);
  hud.world.StepSeconds(0.4f);
  EXPECT_EQ(hud.Positions(), kClosed);

  // Both calls come before any frame, so the closing move has to replace the opening one; if both
  // ran on, the panel could end open.
  hud.ui->ToggleSettings(true);
  hud.ui->ToggleSettings(false);
  hud.world.StepSeconds(0.5f);
  EXPECT_EQ(hud.Positions(), kClosed);
}

// With the settings open the game stands still: a tween on game time and a routine waiting in
// game time do not move, while the panel's own moves (on unscaled time) still finish. Closing
// gives the clock back the speed it had; a scene that goes with the panel open lets go too.
TEST(UIManager, OpenSettingsPauseTheGameAndClosingThemGivesTheClockBack) {
  Hud hud;
  hud.world.Step();
  hud.world.Time().timeScale = 0.5f;
  hud.world.Time().fixedStep = 0.01f;
  SceneObject& mover = hud.world.CreateObject("Mover");
  platform::TweenEngine::Of(hud.world).MoveLocalAxis(mover, platform::Axis::X, 10.0f,
                                                     {.duration = 2.0f});
  int waited = 0;
  // The counter is passed as a parameter and not captured: a coroutine's captures live in the
  // lambda object, which is a temporary here and is gone before the wait ends, while the reference
  // to waited stays valid.
  hud.ui->StartRoutine([](int& count) -> platform::Routine {
    co_await platform::WaitSeconds{0.5f};
    ++count;
  }(waited));
  hud.world.Step();
  const float x = mover.transform.LocalPosition().x;

  hud.ui->ToggleSettings(true);
  EXPECT_TRUE(GamePause::Of(hud.world).IsPausedFor(PauseReason::Settings));
  hud.world.StepSeconds(1.0f);
  EXPECT_EQ(hud.Positions(), kOpen);
  EXPECT_EQ(mover.transform.LocalPosition().x, x);
  EXPECT_EQ(waited, 0);

  hud.ui->ToggleSettings(false);
  EXPECT_FLOAT_EQ(hud.world.Time().timeScale, 0.5f);
  EXPECT_FLOAT_EQ(hud.world.Time().fixedStep, 0.01f);
  // At half speed 1.1 s gives 0.55 s of game time, enough to finish the 0.5 s wait but not the 2 s
  // move.
  hud.world.StepSeconds(1.1f);
  EXPECT_GT(mover.transform.LocalPosition().x, x);
  EXPECT_EQ(waited, 1);

  hud.ui->ToggleSettings(true);
  // The settings are still open here, so the pause has to be released by the HUD's destruction,
  // with no closing call.
  hud.world.DestroyNow(hud.ui->Owner());
  EXPECT_FALSE(GamePause::Of(hud.world).IsPaused());
  EXPECT_FLOAT_EQ(hud.world.Time().timeScale, 0.5f);
}

TEST(UIManager, APunchDuringAPunchRestartsItFromTheRestingScale) {
  Hud hud;
  hud.world.Step();
  SceneObject& icon = hud.icon->Owner();
  auto& tweens = platform::TweenEngine::Of(hud.world);
  hud.ui->DoPunchScaleIcon();
  hud.world.Step(3);
  EXPECT_NE(icon.transform.LocalScale(), Vec3(1.1f));
  hud.ui->DoPunchScaleIcon();
  // The scale is back at 1.1 before any frame runs. Starting the second punch from the scale in
  // mid-punch would leave the icon resting at a wrong size, and the single active tween shows that
  // the first was dropped.
  EXPECT_EQ(icon.transform.LocalScale(), Vec3(1.1f));
  EXPECT_EQ(tweens.ActiveCount(), 1u);
  hud.world.Step(3);
  EXPECT_NE(icon.transform.LocalScale(), Vec3(1.1f));
  hud.world.StepSeconds(0.2f);
  EXPECT_EQ(icon.transform.LocalScale(), Vec3(1.1f));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(UIManager, ResetGameLoadsTheGameSceneAgain) {
  Hud hud;
  int builds = 0;
  // Boot is registered first so that Game gets index 1, the index checked below. The load is
  // checked after a further Step, not straight after ResetGame.
  hud.world.Scenes().Add("Boot", [](platform::World&) {});
  hud.world.Scenes().Add("Game", [&](platform::World&) { ++builds; });
  hud.world.Step();
  hud.ui->ResetGame();
  hud.world.Step();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(hud.world.ActiveSceneIndex(), 1);
}

TEST(FPSDisplay, TheReadoutStartsAtTenTimesTheRateAndSettlesOnIt) {
  platform::testing::TestWorld world;
  SceneObject& panel = world.CreateObject("FPS");
  auto& label = panel.AddComponent<platform::TextLabel>();
  {
    platform::World::BuildScope scope(world);
    auto& display = panel.AddComponent<Tools::FPSDisplay>();
    display.fpsText = label;
  }
  EXPECT_EQ(world.Time().targetFrameRate, 300);
  world.Step();
  // 600 FPS is 1.67 ms, shown as 2, though a frame lasts 1/60 s: the readout is smoothed over
  // frames, so early values run far too high. By frame 200 it has settled at 16.67 ms, shown as
  // 17.
  EXPECT_EQ(label.text, "2ms\n600.0 FPS");
  world.Step(199);
  EXPECT_EQ(label.text, "17ms\n60.0 FPS");
}

TEST(TabController, BringsTheTabToItsPlaceAmongItsSiblings) {
  platform::testing::TestWorld world;
  SceneObject& tabs = world.CreateObject("Tabs");
  auto& controller = tabs.AddComponent<TabController>();
  controller.tabCount = 2;
  for (const char* name : {"A", "B", "C"}) {
    world.CreateObject(name, &tabs);
  }
  controller.SetTabFront(*tabs.FindChild("A"));
  EXPECT_EQ(tabs.FindChild("A")->transform.SiblingIndex(), 2);
  // 9 lies beyond the three children, so the tab ends at the last index, 2.
  controller.tabCount = 9;
  controller.SetTabFront(*tabs.FindChild("B"));
  EXPECT_EQ(tabs.FindChild("B")->transform.SiblingIndex(), 2);
}

}  // namespace
}  // namespace Korvane::Main

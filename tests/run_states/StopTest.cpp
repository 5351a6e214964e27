/*
 * Puts a running scene into the Stop state and checks what is still active afterwards. Tests start
 * the run, in some cases set something in motion first (a tween, a weapon swap, a money text),
 * then call ChangeState with a new Stop. Where they step the world further, those steps matter as
 * much as the change itself, because they show whether motion, input or firing comes back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "main/PreferenceKeys.h"
#include "player/FloatingMoneyText.h"
#include "run_states/Stop.h"
#include "tests/run_states/RunFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;
using testing::RunScene;

// "Stop" only dresses the end of the run up: without it the run still ends, with one warning.
TEST(Stop, EndsTheRunWithoutItsFeedbackWithOneWarning) {
  RunScene scene;
  scene.StartRun();
  // Removed after the run has started but before the change, so the object is already missing when
  // Stop is entered.
  scene.world.DestroyNow(*scene.world.FindObject("Stop"));
  scene.player->ChangeState(std::make_shared<Stop>(*scene.player));
  EXPECT_TRUE(scene.success->IsActiveSelf());
  EXPECT_FALSE(scene.weapon->playerIsCanFire);
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "\"Stop\""), 1);
}

TEST(Stop, EndsTheRunInOneStep) {
  RunScene scene;
  scene.StartRun();
  scene.data->Money(75);
  SceneObject& tweened = scene.world.CreateObject("Tweened");
  platform::TweenEngine& tweens = platform::TweenEngine::Of(scene.world);
  tweens.MoveLocalAxis(tweened, platform::Axis::X, 10.0f, {.duration = 1.0f});
  scene.world.Step();
  // One step into a move of 10 units over one second, so the tween is still under way. The value
  // is kept to show that later steps add nothing to it.
  const float frozenAt = tweened.transform.LocalPosition().x;

  scene.player->ChangeState(std::make_shared<Stop>(*scene.player));
  EXPECT_EQ(scene.Played(RunScene::kStop), 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(scene.world.Preferences().GetInt(Main::PreferenceKeys::kMoney, 0), 75);
  EXPECT_FALSE(scene.panelGame->IsActiveSelf());
  EXPECT_TRUE(scene.success->IsActiveSelf());
  EXPECT_FALSE(scene.weapon->playerIsCanFire);
  EXPECT_FALSE(scene.touch->IsEnabled());
  EXPECT_FALSE(scene.animator->IsRaised("Dead"));

  // A drag of 200 along x followed by 30 steps: neither running on nor steering may shift the
  // runner.
  const platform::Vec3 at = scene.Runner().transform.Position();
  scene.input->PressFinger(1, {100.0f, 100.0f});
  scene.world.Step();
  scene.input->MoveFinger(1, {300.0f, 100.0f});
  scene.world.Step(30);
  EXPECT_EQ(scene.Runner().transform.Position(), at);
  EXPECT_FLOAT_EQ(tweened.transform.LocalPosition().x, frozenAt);
}

TEST(Stop, StoreCensoredTheCharacterFalls) {
  RunScene scene;
  // Set before the run starts. Without this flag "Dead" is not raised, as the test above checks.
  scene.world.Remote().Set("StoreCensor", "true");
  scene.StartRun();
  scene.player->ChangeState(std::make_shared<Stop>(*scene.player));
  scene.world.Step();
  EXPECT_EQ(scene.animator->CurrentState(), "Dead");
}

TEST(Stop, AWeaponSwapUnderWayStaysFrozenAndSilent) {
  RunScene scene;
  scene.StartRun();
  scene.player->AddXp(10.0f);
  // Catches the swap half done: the level is already 1, but the new model is still small and the
  // old one is still active. A further second after Stop must leave it that way.
  scene.world.StepSeconds(0.2f);
  ASSERT_EQ(scene.player->weaponLevel, 1);
  scene.player->ChangeState(std::make_shared<Stop>(*scene.player));
  scene.world.StepSeconds(1.0f);
  EXPECT_FALSE(scene.weapon->playerIsCanFire);
  EXPECT_LT(scene.models[1]->transform.LocalScale().x, 0.5f);
  EXPECT_TRUE(scene.models[0]->IsActiveSelf());
}

TEST(Stop, AFloatingMoneyTextFreezesButStillGoesOnTime) {
  RunScene scene;
  scene.StartRun();
  platform::SceneObject* text = FloatingMoneyText::Show(*scene.player, 5.0f, MoneyTextSide::Right);
  ASSERT_NE(text, nullptr);
  // The text may be destroyed by the last step, so the raw pointer cannot be read there; the Ref
  // can be asked first.
  platform::Ref<SceneObject> held(text);
  scene.world.StepSeconds(0.5f);
  scene.player->ChangeState(std::make_shared<Stop>(*scene.player));
  const float y = text->transform.LocalPosition().y;
  scene.world.StepSeconds(1.0f);
  ASSERT_TRUE(held.IsAlive());
  EXPECT_FLOAT_EQ(text->transform.LocalPosition().y, y);
  // The text is alive at 0.5 + 1.0 = 1.5 seconds and gone by 1.8, so Stop holds its position but
  // not its lifetime.
  scene.world.StepSeconds(0.3f);
  // Gone: destroyed, or back in its pool.
  EXPECT_FALSE(held.IsAlive() && held->IsActiveInHierarchy());
}

}  // namespace
}  // namespace Korvane::PlayerController

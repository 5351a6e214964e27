#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/services/ScriptedRandom.h"
#include "player/FloatingMoneyText.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;
using platform::Vec3;
using testing::PlayerScene;

constexpr platform::Color kFaded{0.28627452f, 0.7254902f, 0.0f, 0.0f};

bool IsFaded(const platform::Color& c) {
  constexpr float kTolerance = 1e-5f;
  return std::abs(c.r - kFaded.r) < kTolerance && std::abs(c.g - kFaded.g) < kTolerance &&
         std::abs(c.b - kFaded.b) < kTolerance && std::abs(c.a - kFaded.a) < kTolerance;
}

// The run camera behind and above the runner, the runner off the centre line, and scripted
// random numbers: a drop of 100 and a rise of 60.
struct TextScene : PlayerScene {
  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();

  TextScene() {
    world.SetService<platform::RandomSource>(random);
    runCamera->transform.SetPosition({0.0f, 3.0f, -6.0f});
    runCamera->transform.SetEuler({15.0f, 0.0f, 0.0f});
    StartRun();
    player->moveSpeed = 0.0f;
    Runner().transform.SetPosition({1.0f, 0.0f, 4.0f});
    world.Step();
    random->QueueInt(100);
    random->QueueInt(60);
  }

  Vec3 RunnerOnScreen() const { return camera->WorldToScreen(Runner().transform.Position()); }
};

class FloatingMoneyTextSide : public ::testing::TestWithParam<MoneyTextSide> {};

TEST_P(FloatingMoneyTextSide, StandsBesideTheRunnersScreenPointInPanelUnits) {
  TextScene scene;
  const Vec3 screen = scene.RunnerOnScreen();
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 24.6f, GetParam());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform.Parent(), &scene.panelGame->transform);
  EXPECT_EQ(text->FindComponent<platform::TextLabel>()->text, "+25$");

  // A screen element's world position is its pixel; the panel's units are half a pixel here.
  const float scale = PlayerScene::kScreen.x / 1080.0f;
  const float side = GetParam() == MoneyTextSide::Right ? FloatingMoneyText::kRightOffset
                                                        : FloatingMoneyText::kLeftOffset;
  const Vec3 placed = text->transform.Position();
  EXPECT_NEAR(placed.x, screen.x + side * scale, 1e-2f);
  EXPECT_NEAR(placed.y, screen.y - 100.0f * scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Sides, FloatingMoneyTextSide,
                         ::testing::Values(MoneyTextSide::Right, MoneyTextSide::Left),
                         [](const auto& info) {
                           return info.param == MoneyTextSide::Right ? "Right" : "Left";
                         });

TEST(FloatingMoneyText, RisesFadesToClearGreenAndGoesAfterItsLife) {
  TextScene scene;
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 5.0f, MoneyTextSide::Right);
  ASSERT_NE(text, nullptr);
  platform::Ref<SceneObject> held(text);
  const float startY = text->transform.LocalPosition().y;
  auto* label = text->FindComponent<platform::TextLabel>();
  auto* image = text->transform.Child(0).Owner().FindComponent<platform::UiImage>();

  scene.world.StepSeconds(FloatingMoneyText::kTextFadeSeconds);
  EXPECT_TRUE(IsFaded(label->color));
  EXPECT_FALSE(IsFaded(image->color));
  scene.world.StepSeconds(FloatingMoneyText::kRiseSeconds - FloatingMoneyText::kTextFadeSeconds);
  EXPECT_TRUE(IsFaded(image->color));
  EXPECT_NEAR(text->transform.LocalPosition().y, startY + 60.0f, 1e-3f);
  ASSERT_TRUE(held.IsAlive());
  scene.world.StepSeconds(FloatingMoneyText::kLifeSeconds - FloatingMoneyText::kRiseSeconds);
  EXPECT_FALSE(held.IsAlive());
}

TEST(FloatingMoneyText, WithoutACameraItStillRisesFadesAndGoesBesideThePanelsOrigin) {
  TextScene scene;
  scene.world.DestroyNow(scene.camera->Owner());
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 10.0f, MoneyTextSide::Left);
  ASSERT_NE(text, nullptr);
  platform::Ref<SceneObject> held(text);
  EXPECT_EQ(text->FindComponent<platform::TextLabel>()->text, "+10$");
  EXPECT_EQ(text->transform.LocalPosition(), Vec3(FloatingMoneyText::kLeftOffset, -100.0f, 0.0f));
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "no main camera"), 1);
  scene.world.StepSeconds(FloatingMoneyText::kRiseSeconds);
  EXPECT_NEAR(text->transform.LocalPosition().y, -40.0f, 1e-3f);
  EXPECT_TRUE(IsFaded(text->FindComponent<platform::TextLabel>()->color));
  scene.world.StepSeconds(FloatingMoneyText::kLifeSeconds - FloatingMoneyText::kRiseSeconds);
  EXPECT_FALSE(held.IsAlive());
}

TEST(FloatingMoneyText, MissingPartsShowNothingAndSaySo) {
  TextScene scene;
  scene.player->text_Money.reset();
  EXPECT_EQ(FloatingMoneyText::Show(*scene.player, 5.0f, MoneyTextSide::Right), nullptr);
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "no money text template"), 1);
}

}  // namespace
}  // namespace Korvane::PlayerController

/*
 * Shows the floating "+N$" text of a pay-out in a player scene and follows it from its placement
 * beside the runner through its rise and fade to its end. The scene scripts the random numbers,
 * two for each text shown, so positions can be predicted exactly. Tests step the world along the
 * text's own time constants and look at it at those moments. Further cases compare a reused text
 * with a fresh one and take away the camera or the template.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/services/ScriptedRandom.h"
#include "player/FloatingMoneyText.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;
using platform::Vec3;
using testing::PlayerScene;

// The colour that label and coin image end on; its alpha of 0 makes them invisible.
constexpr platform::Color kFaded{0.28627452f, 0.7254902f, 0.0f, 0.0f};

// Compares alpha as well as the three colours, with a small tolerance for the result of the fade.
bool IsFaded(const platform::Color& c) {
  constexpr float kTolerance = 1e-5f;
  return std::abs(c.r - kFaded.r) < kTolerance && std::abs(c.g - kFaded.g) < kTolerance &&
         std::abs(c.b - kFaded.b) < kTolerance && std::abs(c.a - kFaded.a) < kTolerance;
}

// The run camera behind and above the runner, the runner off the centre line, and scripted
// random numbers: a drop of 100 and a rise of 60.
struct TextScene : PlayerScene {
  std::shared_ptr<platform::ScriptedRandom> random = std::make_shared<platform::ScriptedRandom>();

  // The runner's speed is set to zero so that its screen point holds still while the tests step
  // the world. The two queued numbers serve the first Show; a test that shows more texts has to
  // queue a further pair for each.
  TextScene() {
    world.SetService<platform::RandomSource>(random);
    runCamera->transform.SetPosition({0.0f, 3.0f, -6.0f});
    runCamera->transform.SetEuler({15.0f, 0.0f, 0.0f});
    Start();
    player->moveSpeed = 0.0f;
    Runner().transform.SetPosition({1.0f, 0.0f, 4.0f});
    world.Step();
    random->QueueInt(100);
    random->QueueInt(60);
  }

  // The pixel where the main camera sees the runner, from which the text's place is measured.
  Vec3 RunnerOnScreen() const { return camera->WorldToScreen(Runner().transform.Position()); }

  // Gone is destroyed, or back in the pool: inactive, off the panel.
  bool OnScreen(const platform::Ref<SceneObject>& text) const {
    // IsAlive comes first, so that a destroyed text is not dereferenced.
    return text.IsAlive() && text->IsActiveInHierarchy() &&
           text->transform.Parent() == &panelGame->transform;
  }
};

// What a player sees of a money text (its placement, its label's text and its colours), to
// compare a reused text with a fresh one.
struct TextLook {
  std::string text;
  platform::Color label;
  platform::Color image;
  Vec3 position;
  Vec3 scale;
  platform::Quat rotation;
  Vec3 coin;
  bool active;

  // Copies the values, so a look stays as it was when the text moves on. The object must carry a
  // label, and its first child, the coin, an image.
  explicit TextLook(const SceneObject& object)
      : text(object.FindComponent<platform::TextLabel>()->text),
        label(object.FindComponent<platform::TextLabel>()->color),
        image(object.transform.Child(0).Owner().FindComponent<platform::UiImage>()->color),
        position(object.transform.LocalPosition()),
        scale(object.transform.LocalScale()),
        rotation(object.transform.LocalRotation()),
        coin(object.transform.Child(0).LocalPosition()),
        active(object.IsActiveInHierarchy()) {}

  // Exact comparison is meant: two texts with the same draws and the same frames go through the
  // same arithmetic, so any difference comes from leftover state.
  friend bool operator==(const TextLook& a, const TextLook& b) {
    const auto same = [](const platform::Color& x, const platform::Color& y) {
      return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    };
    return a.text == b.text && same(a.label, b.label) && same(a.image, b.image) &&
           a.position == b.position && a.scale == b.scale && a.rotation == b.rotation &&
           a.coin == b.coin && a.active == b.active;
  }
};

class FloatingMoneyTextSide : public ::testing::TestWithParam<MoneyTextSide> {};

TEST_P(FloatingMoneyTextSide, StandsBesideTheRunnersScreenPointInPanelUnits) {
  TextScene scene;
  const Vec3 screen = scene.RunnerOnScreen();
  // 24.6 is shown as a whole number, 25.
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 24.6f, GetParam());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform.Parent(), &scene.panelGame->transform);
  EXPECT_EQ(text->FindComponent<platform::TextLabel>()->text, "+25$");

  // A screen element's world position is its pixel; the panel's units are half a pixel here.
  const float scale = PlayerScene::kScreen.x / 1080.0f;
  // The offsets are in panel units and are turned into pixels by scale; at half a pixel per unit
  // the drop of 100 comes to 50 pixels below the runner.
  const float side = GetParam() == MoneyTextSide::Right ? FloatingMoneyText::kRightOffset
                                                        : FloatingMoneyText::kLeftOffset;
  const Vec3 placed = text->transform.Position();
  EXPECT_NEAR(placed.x, screen.x + side * scale, 1e-2f);
  EXPECT_NEAR(placed.y, screen.y - 100.0f * scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Sides, FloatingMoneyTextSide,
                         ::testing::Values(MoneyTextSide::Right, MoneyTextSide::Left),
                         [](const auto& test) {
                           return test.param == MoneyTextSide::Right ? "Right" : "Left";
                         });

TEST(FloatingMoneyText, RisesFadesToClearGreenAndGoesAfterItsLife) {
  TextScene scene;
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 5.0f, MoneyTextSide::Right);
  ASSERT_NE(text, nullptr);
  // At the end of its life the text may be destroyed, so the last check goes through this
  // reference and not the raw pointer.
  platform::Ref<SceneObject> held(text);
  const float startY = text->transform.LocalPosition().y;
  auto* label = text->FindComponent<platform::TextLabel>();
  auto* image = text->transform.Child(0).Owner().FindComponent<platform::UiImage>();

  // The label finishes its fade before the coin image does, which this moment between the two
  // shows.
  scene.world.StepSeconds(FloatingMoneyText::kTextFadeSeconds);
  EXPECT_TRUE(IsFaded(label->color));
  EXPECT_FALSE(IsFaded(image->color));
  // Steps just the remainder, so the total is now kRiseSeconds: the coin has faded and the full
  // rise of 60 is done, but the text is still on the panel.
  scene.world.StepSeconds(FloatingMoneyText::kRiseSeconds - FloatingMoneyText::kTextFadeSeconds);
  EXPECT_TRUE(IsFaded(image->color));
  EXPECT_NEAR(text->transform.LocalPosition().y, startY + 60.0f, 1e-3f);
  ASSERT_TRUE(scene.OnScreen(held));
  scene.world.StepSeconds(FloatingMoneyText::kLifeSeconds - FloatingMoneyText::kRiseSeconds);
  EXPECT_FALSE(scene.OnScreen(held));
}

// A pay-out reuses a text whose life is over: shown last on the panel, as a fresh copy is, and
// every frame of its rise and fade looks exactly as that of a fresh copy shown beside it with the
// same draws.
TEST(FloatingMoneyText, AReusedTextLooksFrameByFrameAsAFreshOne) {
  TextScene scene;
  // Uses the scene's own two draws. The long amount and the left side differ from what is shown
  // next, so anything left over from this life would be seen.
  SceneObject* spent = FloatingMoneyText::Show(*scene.player, 123456.0f, MoneyTextSide::Left);
  ASSERT_NE(spent, nullptr);
  scene.world.StepSeconds(FloatingMoneyText::kLifeSeconds + 0.1f);
  // Two pairs of drop and rise, one for the reused text and one for the fresh one.
  for (const int draw : {100, 60, 100, 60}) {
    scene.random->QueueInt(draw);
  }

  SceneObject* again = FloatingMoneyText::Show(*scene.player, 24.6f, MoneyTextSide::Right);
  ASSERT_EQ(again, spent);
  const platform::Transform& panel = scene.panelGame->transform;
  // Later siblings are drawn on top, so a reused text has to move to the end instead of keeping
  // its old place.
  EXPECT_EQ(again->transform.SiblingIndex(), static_cast<int>(panel.ChildCount()) - 1);
  // The first text is in use again, so this call has to come up with another object.
  SceneObject* fresh = FloatingMoneyText::Show(*scene.player, 24.6f, MoneyTextSide::Right);
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(fresh, spent);
  // Stops a frame short of the full life at 60 frames a second, while both texts are still
  // showing.
  const int frames = static_cast<int>(FloatingMoneyText::kLifeSeconds * 60.0f) - 1;
  for (int frame = 0; frame < frames; ++frame) {
    // Compared before the step, so frame 0 is the look straight after Show.
    ASSERT_TRUE(TextLook(*again) == TextLook(*fresh)) << "frame " << frame;
    scene.world.Step();
  }
}

TEST(FloatingMoneyText, WithoutACameraItStillRisesFadesAndGoesBesideThePanelsOrigin) {
  TextScene scene;
  // With no camera there is no screen point for the runner, and the text is placed from the
  // panel's origin instead.
  scene.world.DestroyNow(scene.camera->Owner());
  SceneObject* text = FloatingMoneyText::Show(*scene.player, 10.0f, MoneyTextSide::Left);
  ASSERT_NE(text, nullptr);
  platform::Ref<SceneObject> held(text);
  EXPECT_EQ(text->FindComponent<platform::TextLabel>()->text, "+10$");
  EXPECT_EQ(text->transform.LocalPosition(), Vec3(FloatingMoneyText::kLeftOffset, -100.0f, 0.0f));
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "no main camera"), 1);
  scene.world.StepSeconds(FloatingMoneyText::kRiseSeconds);
  // From -100, the rise of 60 ends at -40, just as it would with a camera.
  EXPECT_NEAR(text->transform.LocalPosition().y, -40.0f, 1e-3f);
  EXPECT_TRUE(IsFaded(text->FindComponent<platform::TextLabel>()->color));
  scene.world.StepSeconds(FloatingMoneyText::kLifeSeconds - FloatingMoneyText::kRiseSeconds);
  EXPECT_FALSE(scene.OnScreen(held));
}

TEST(FloatingMoneyText, MissingPartsShowNothingAndSaySo) {
  TextScene scene;
  // Without the template there is nothing to copy: Show returns null and logs a single warning.
  scene.player->text_Money.reset();
  EXPECT_EQ(FloatingMoneyText::Show(*scene.player, 5.0f, MoneyTextSide::Right), nullptr);
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "no money text template"), 1);
}

}  // namespace
}  // namespace Korvane::PlayerController

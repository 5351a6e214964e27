/*
 * Runs colour, fill and anchored-position tweens against one UI object in a simulated world and
 * checks the values they leave behind. The tween engine moves only as the world is stepped, so a
 * test starts its tweens, steps past or part of their duration and then reads the element. The
 * cases cover landing exactly on the end value, an easing that overshoots, and stopping a
 * component's tween through the object that owns it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "UiFixture.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTweens.h"

namespace platform {
namespace {

class UiTweensTest : public UiFixture {
 protected:
  // These initializers run in declaration order after the base has built the world and canvas:
  // image and label need money to exist first.
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  SceneObject& money = Panel("Money", canvasObject, AtLowerLeft({0.0f, 0.0f}, {100.0f, 50.0f}));
  UiImage& image = *money.FindComponent<UiImage>();
  TextLabel& label = money.AddComponent<TextLabel>("+10$");
};

TEST_F(UiTweensTest, ColoursFillAndAnchoredPositionReachTheirEnds) {
  const Color faded{0.28627452f, 0.7254902f, 0.0f, 0.0f};
  TweenColor(tweens, label, faded, {.duration = 0.5f, .ease = Ease::Linear});
  TweenColor(tweens, image, faded, {.duration = 0.5f});
  TweenFillAmount(tweens, image, 0.25f, {.duration = 0.5f});
  TweenAnchoredPosition(tweens, *money.FindComponent<ScreenRect>(), {95.0f, -95.0f},
                        {.duration = 0.5f});
  // Halfway through the linear fade; the loose bounds only ask that alpha is on its way.
  world.StepSeconds(0.25f);
  EXPECT_GT(label.color.a, 0.0f);
  EXPECT_LT(label.color.a, 1.0f);
  // 0.75 s in total, past the 0.5 s duration.
  world.StepSeconds(0.5f);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(label.color.ToVec4(), faded.ToVec4(), 1e-6f)));
  EXPECT_TRUE(glm::all(glm::epsilonEqual(image.color.ToVec4(), faded.ToVec4(), 1e-6f)));
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);
  // With anchors and pivot at the lower left and one pixel per unit, the anchored position is also
  // the world position.
  EXPECT_EQ(Vec2(money.transform.Position()), Vec2(95.0f, -95.0f));
}

TEST_F(UiTweensTest, ColoursFillAndAnchoredPositionEndExactlyOnTheirEndValues) {
  // From these values the blend at 1, from + (to - from) * 1, rounds away from each end.
  ScreenRect& rect = *money.FindComponent<ScreenRect>();
  label.color = {1.0f, 0.9f, 0.2f, 0.7f};
  image.SetFillAmount(1.0f);
  rect.SetAnchoredPosition({5.0f, 0.2f});
  const Color tint{0.15f, 0.1f, 0.46f, 0.15f};
  TweenColor(tweens, label, tint, {.duration = 0.5f});
  TweenFillAmount(tweens, image, 0.15f, {.duration = 0.5f, .ease = Ease::InOutSine});
  TweenAnchoredPosition(tweens, rect, {0.15f, 0.46f}, {.duration = 0.5f, .ease = Ease::OutBack});
  world.StepSeconds(0.6f);
  // Compared without a tolerance: a last step that blends instead of writing the end value would
  // fail here.
  EXPECT_EQ(label.color, tint);
  EXPECT_EQ(image.FillAmount(), 0.15f);
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(0.15f, 0.46f));
}

TEST_F(UiTweensTest, AnOvershootingFillStaysWithinTheImage) {
  image.SetFillAmount(0.9f);
  TweenFillAmount(tweens, image, 1.0f, {.duration = 0.5f, .ease = Ease::OutBack});
  // Checked frame by frame, since OutBack passes its end midway and then settles back to 1.0,
  // which would hide an overshoot.
  for (int frame = 0; frame < 40; ++frame) {
    world.Step();
    EXPECT_LE(image.FillAmount(), 1.0f);
  }
}

TEST_F(UiTweensTest, KillingTheObjectsTweensStopsTheElementsTweens) {
  TweenColor(tweens, image, Color::Clear(), {.duration = 1.0f});
  world.Step();
  // The tween was started on the image, yet it is found and counted through the image's object.
  EXPECT_EQ(tweens.KillTweensOf(money), 1);
}

}  // namespace
}  // namespace platform

/*
 * Checks how a rectangle's anchors, pivot, position and size become pixels on the screen, and how
 * that follows a parent, the screen's size, a moved transform and a rotation. Elements are built
 * under the fixture's canvas, and their boxes are compared in pixels with y growing upward. On the
 * 1080 x 1920 screen one canvas unit is one pixel, so the expected numbers can be worked out by
 * hand from the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "UiFixture.h"
#include "platform/ui/ScreenRect.h"

namespace platform {
namespace {

struct LayoutCase {
  const char* name;
  // Fields a case leaves out keep their defaults; the "centred" case, which sets none, pins those
  // down as a 100 x 100 box about the middle of the screen.
  RectLayout layout;
  UiRect screen;  // expected corners in pixels on the 1080 x 1920 screen
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

// UiFixture is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ScreenRectLayout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScreenRectLayout, LandsWhereAnchorsPivotAndSizeSay) {
  const LayoutCase& c = GetParam();
  SceneObject& element = Element(c.name, canvasObject, c.layout);
  EXPECT_EQ(ScreenBox(element), c.screen) << c.name;
  // The transform carries the pivot, in pixels, for anything that reads world positions.
  const Vec2 pivot = c.screen.min + c.layout.pivot * c.screen.Size();
  EXPECT_EQ(Vec2(element.transform.Position()), pivot) << c.name;
}

// Worked example, "right half": the anchors span x from 540 to 1080, so the width is 540 + 0. The
// pivot is the lower right corner, at 1080 - 10 = 1070, which puts the left edge at 530. The
// height is 1920 - 20 = 1900, from 10 to 1910. A size is thus added to the anchors' span, and a
// negative one makes margins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenRectLayout,
    ::testing::Values(LayoutCase{"centred", {}, {{490.0f, 910.0f}, {590.0f, 1010.0f}}},
                      LayoutCase{"top left corner",
                                 {.anchorMin = {0.0f, 1.0f},
                                  .anchorMax = {0.0f, 1.0f},
                                  .pivot = {0.0f, 1.0f},
                                  .anchoredPosition = {95.0f, -95.0f},
                                  .sizeDelta = {190.0f, 190.0f}},
                                 {{95.0f, 1635.0f}, {285.0f, 1825.0f}}},
                      LayoutCase{"stretched with margins",
                                 {.anchorMin = {0.0f, 0.0f},
                                  .anchorMax = {1.0f, 1.0f},
                                  .sizeDelta = {-40.0f, -40.0f}},
                                 {{20.0f, 20.0f}, {1060.0f, 1900.0f}}},
                      LayoutCase{"bottom strip",
                                 {.anchorMin = {0.0f, 0.0f},
                                  .anchorMax = {1.0f, 0.0f},
                                  .pivot = {0.5f, 0.0f},
                                  .anchoredPosition = {0.0f, 50.0f},
                                  .sizeDelta = {0.0f, 100.0f}},
                                 {{0.0f, 50.0f}, {1080.0f, 150.0f}}},
                      LayoutCase{"right half, pivot off centre",
                                 {.anchorMin = {0.5f, 0.0f},
                                  .anchorMax = {1.0f, 1.0f},
                                  .pivot = {1.0f, 0.0f},
                                  .anchoredPosition = {-10.0f, 10.0f},
                                  .sizeDelta = {0.0f, -20.0f}},
                                 {{530.0f, 10.0f}, {1070.0f, 1910.0f}}}),
    [](const auto& test) {
      // GoogleTest allows no spaces or commas in a test's name: "top left corner" becomes
      // "top_left_corner". Two case names must not become equal this way, since names have to be
      // unique.
      std::string name = test.param.name;
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
      return name;
    });

using ScreenRectTest = UiFixture;

TEST_F(ScreenRectTest, ChildrenLayOutInTheirParentsRectangle) {
  SceneObject& panel =
      Element("Panel", canvasObject, AtLowerLeft({100.0f, 200.0f}, {400.0f, 300.0f}));
  SceneObject& bar = Element("Bar", panel,
                             {.anchorMin = {0.0f, 1.0f},
                              .anchorMax = {1.0f, 1.0f},
                              .pivot = {0.5f, 1.0f},
                              .anchoredPosition = {0.0f, -10.0f},
                              .sizeDelta = {-20.0f, 50.0f}});
  // The panel covers x 100 to 500 and y 200 to 500. The bar is 400 - 20 = 380 wide about x = 300,
  // and its top lies 10 below the panel's, at 490.
  EXPECT_EQ(ScreenBox(bar), (UiRect{{110.0f, 440.0f}, {490.0f, 490.0f}}));

  // The parent grows: the stretched child follows at once.
  panel.FindComponent<ScreenRect>()->SetSizeDelta({600.0f, 300.0f});
  // Now 600 - 20 = 580 wide about x = 400. The panel grew to the right, so the bar's left edge
  // stays at 110.
  EXPECT_EQ(ScreenBox(bar), (UiRect{{110.0f, 440.0f}, {690.0f, 490.0f}}));
}

TEST_F(ScreenRectTest, TheScreenScalesTheCanvasAndAnchorsHoldToTheirEdges) {
  SceneObject& corner = Element("Corner", canvasObject,
                                {.anchorMin = {0.0f, 1.0f},
                                 .anchorMax = {0.0f, 1.0f},
                                 .pivot = {0.0f, 1.0f},
                                 .anchoredPosition = {95.0f, -95.0f},
                                 .sizeDelta = {190.0f, 190.0f}});
  ui.SetScreenSize({540.0f, 960.0f});
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
  // Everything halves: the left edge is 95 / 2 = 47.5, the top 960 - 47.5 = 912.5, and the side
  // 95.
  EXPECT_EQ(ScreenBox(corner), (UiRect{{47.5f, 817.5f}, {142.5f, 912.5f}}));

  // A taller phone: the width decides, the extra height goes to the canvas, the corner stays
  // at the top.
  ui.SetScreenSize({1080.0f, 2400.0f});
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
  EXPECT_EQ(canvas.CanvasSize(), Vec2(1080.0f, 2400.0f));
  // Still 95 below the top edge: 2400 - 95 = 2305, and 190 less is 2115.
  EXPECT_EQ(ScreenBox(corner), (UiRect{{95.0f, 2115.0f}, {285.0f, 2305.0f}}));

  ui.SetScreenSize({0.0f, 0.0f});  // minimised: no NaN anywhere
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(ScreenRectTest, MovingTheTransformMovesTheAnchoredPosition) {
  SceneObject& toggle = Element(
      "Toggle", canvasObject,
      {.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .anchoredPosition = {95.0f, -95.0f}});
  ScreenRect& rect = *toggle.FindComponent<ScreenRect>();
  toggle.transform.SetLocalPosition(toggle.transform.LocalPosition() + Vec3(65.0f, -115.0f, 0.0f));
  // The move is carried back into the layout: 95 + 65 = 160 and -95 - 115 = -210. If it were not,
  // the next layout would put the element back.
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(160.0f, -210.0f));

  rect.SetSizeDelta({50.0f, 50.0f});  // a later layout keeps the moved place
  EXPECT_EQ(rect.AnchoredPosition(), Vec2(160.0f, -210.0f));
  // The anchor is the screen's top left corner, so y is 1920 - 210 = 1710.
  EXPECT_EQ(Vec2(toggle.transform.Position()), Vec2(160.0f, 1710.0f));
}

TEST_F(ScreenRectTest, HitTestsFollowRotationAndScale) {
  SceneObject& wheel = Element("Wheel", canvasObject, AtLowerLeft({0.0f, 0.0f}, {400.0f, 100.0f}));
  ScreenRect& rect = *wheel.FindComponent<ScreenRect>();
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({500.0f, 500.0f});
  // The box is 400 x 100 about (500, 500). This point is 180 to the right, within the half width
  // of 200; the next is 180 up, beyond the half height of 50.
  EXPECT_TRUE(rect.ContainsScreenPoint({680.0f, 500.0f}));
  EXPECT_FALSE(rect.ContainsScreenPoint({500.0f, 680.0f}));

  // A quarter turn about the pivot swaps the two answers, which a test against an unrotated box
  // would not.
  wheel.transform.SetLocalEuler({0.0f, 0.0f, 90.0f});
  EXPECT_FALSE(rect.ContainsScreenPoint({680.0f, 500.0f}));
  EXPECT_TRUE(rect.ContainsScreenPoint({500.0f, 680.0f}));

  // A zero scale cannot be inverted to bring the point into the rectangle's own space. Nothing may
  // be hit then, not even the pivot.
  wheel.transform.SetLocalScale(Vec3(0.0f));
  EXPECT_FALSE(rect.ContainsScreenPoint({500.0f, 500.0f}));
}

}  // namespace
}  // namespace platform

/*
 * Builds the HUD and checks that the widest amounts its money labels can show still fit in their
 * text rectangles, with the text clear of the coin and inside its box. A table row supplies a way
 * to reach one label and the longest strings for it. The test measures the rectangles in canvas
 * units and adds up the font's own glyph advances for the strings, so nothing has to be drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "app/gpu/FontAtlas.h"
#include "app/gpu/Utf8.h"
#include "content/Hud.h"
#include "content/SpinWheelPanel.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace app {
namespace {

using platform::ScreenRect;

// The pen's travel over a line of text at `size` canvas units, as the text drawer sets it.
float LineWidth(const FontAtlas& font, std::string_view text, float size) {
  float width = 0.0f;
  // Zero marks that no character came before, so the first one gets no kerning.
  char32_t previous = 0;
  std::size_t index = 0;
  while (index < text.size()) {
    const char32_t codepoint = NextCodepoint(text, index);
    // The glyph is dereferenced unchecked: a character absent from the font would crash the test,
    // so measure only text the font covers.
    width +=
        font.Find(codepoint)->advance + (previous != 0 ? font.Kerning(previous, codepoint) : 0);
    previous = codepoint;
  }
  // Advances are in the units of the baked font height. For instance, a travel of 300 in a font
  // baked at 60 becomes 100 at size 20.
  return width * size / font.BakedHeight();
}

// Left and right edges in the canvas's own units (the rectangles share one canvas).
struct Span {
  float left;
  float right;
};

// Corners 0 and 2 are diagonally opposite, so their x values are the left and right edges.
// Dividing by the scale makes them comparable with font sizes and rectangle sizes.
Span SpanOf(const ScreenRect& rect, float pixelsPerUnit) {
  const auto corners = rect.WorldCorners();
  return {corners[0].x / pixelsPerUnit, corners[2].x / pixelsPerUnit};
}

const ScreenRect& RectOf(const platform::SceneObject& object) {
  return *object.FindComponent<ScreenRect>();
}

// A money line of the screens: its text beside a coin, in a box.
struct MoneyLine {
  const char* name;
  // Takes the built HUD because a label exists only once its screen does; returning a reference
  // lets the test go on to the label's owner and parent.
  std::function<const platform::TextLabel&(const Korvane::Content::Hud&)> label;
  std::vector<std::string_view> longest;
};

void PrintTo(const MoneyLine& line, std::ostream* out) {
  *out << line.name;
}

class MoneyLineTest : public ::testing::TestWithParam<MoneyLine> {};

TEST_P(MoneyLineTest, TheLongestAmountsFitBesideTheCoinInTheHudFont) {
  const FontAtlas font(KORVANE_FONT_FILE_FOR_TESTS);
  ASSERT_TRUE(font.IsLoaded());
  platform::testing::TestWorld world;
  const Korvane::Content::Hud hud = Korvane::Content::BuildHud(world);
  const platform::TextLabel& label = GetParam().label(hud);
  const ScreenRect& text = RectOf(label.Owner());
  const platform::SceneObject& box = *label.Owner().Parent();
  const platform::SceneObject* coin = box.FindChild("Coin");
  ASSERT_NE(coin, nullptr);
  const auto corners = text.WorldCorners();
  // World width over the rectangle's own width gives the canvas scale: 200 pixels for a 100 unit
  // rectangle is 2 pixels per unit.
  const float pixelsPerUnit = (corners[2].x - corners[0].x) / text.Size().x;

  const Span textSpan = SpanOf(text, pixelsPerUnit);
  EXPECT_GE(textSpan.left, SpanOf(RectOf(*coin), pixelsPerUnit).right);
  EXPECT_LE(textSpan.right, SpanOf(RectOf(box), pixelsPerUnit).right);
  for (std::string_view amount : GetParam().longest) {
    EXPECT_LE(LineWidth(font, amount, label.fontSize), text.Size().x) << amount;
  }
}

// The amounts are the limits of a 32-bit signed integer. Earnings and bonus put a plus sign before
// the number, so their longest text is the 12 characters of "+-2147483648".
INSTANTIATE_TEST_SUITE_P(
    Screens, MoneyLineTest,
    ::testing::Values(
        MoneyLine{"Balance",
                  [](const Korvane::Content::Hud& hud) -> const platform::TextLabel& {
                    return *hud.ui.moneyText;
                  },
                  {"2147483647", "-2147483648"}},
        MoneyLine{"Earnings",
                  [](const Korvane::Content::Hud& hud) -> const platform::TextLabel& {
                    return hud.earningsText;
                  },
                  {"+2147483647", "+-2147483648"}},
        MoneyLine{"WheelBonus",
                  [](const Korvane::Content::Hud& hud) -> const platform::TextLabel& {
                    // Built in the hidden success panel, as the game scene
                    // builds it, then shown.
                    platform::World& world = hud.success.GetWorld();
                    const platform::TextLabel& text =
                        *Korvane::Content::BuildSpinWheelPanel(world, hud.success).wheel.moneyText;
                    hud.success.SetActive(true);
                    return text;
                  },
                  {"+2147483647", "+-2147483648"}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app

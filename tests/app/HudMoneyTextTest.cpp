/*
 * Builds the real HUD and measures it with the real font, to show that the money text lies between
 * the coin and the right edge of its box and is wide enough for the longest balances.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "app/FontAtlas.h"
#include "app/Utf8.h"
#include "content/Hud.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"

namespace app {
namespace {

using platform::ScreenRect;

// The pen's travel over a line of text at `size` canvas units, as the text drawer sets it.
float LineWidth(const FontAtlas& font, std::string_view text, float size) {
  float width = 0.0f;
  char32_t previous = 0;
  std::size_t index = 0;
  while (index < text.size()) {
    const char32_t codepoint = NextCodepoint(text, index);
    width +=
        font.Find(codepoint)->advance + (previous != 0 ? font.Kerning(previous, codepoint) : 0);
    previous = codepoint;
  }
  return width * size / FontAtlas::kBakedHeight;
}

// Left and right edges in the canvas's own units (the rectangles share one canvas).
struct Span {
  float left;
  float right;
};

Span SpanOf(const ScreenRect& rect, float pixelsPerUnit) {
  const auto corners = rect.WorldCorners();
  return {corners[0].x / pixelsPerUnit, corners[2].x / pixelsPerUnit};
}

TEST(HudMoneyText, TheLongestBalancesFitBesideTheCoinInTheHudFont) {
  const FontAtlas font(KORVANE_FONT_FILE_FOR_TESTS);
  ASSERT_TRUE(font.IsLoaded());
  platform::testing::TestWorld world;
  const Korvane::Content::Hud hud = Korvane::Content::BuildHud(world);
  const platform::TextLabel& label = *hud.ui.moneyText;
  const ScreenRect& text = *label.Owner().FindComponent<ScreenRect>();
  const ScreenRect& box = *label.Owner().Parent()->FindComponent<ScreenRect>();
  const ScreenRect& coin = *world.FindObject("Coin")->FindComponent<ScreenRect>();
  const auto corners = text.WorldCorners();
  // World corners over the rectangle's own size gives the canvas scale: 400 across for a size of
  // 200 means 2 per unit.
  const float pixelsPerUnit = (corners[2].x - corners[0].x) / text.Size().x;

  const Span textSpan = SpanOf(text, pixelsPerUnit);
  const Span boxSpan = SpanOf(box, pixelsPerUnit);
  EXPECT_GE(textSpan.left, SpanOf(coin, pixelsPerUnit).right);
  EXPECT_LE(textSpan.right, boxSpan.right);
  // The limits of a signed 32-bit integer: ten digits, and ten digits with a minus sign.
  for (std::string_view balance : {"2147483647", "-2147483648"}) {
    EXPECT_LE(LineWidth(font, balance, label.fontSize), text.Size().x) << balance;
  }
}

}  // namespace
}  // namespace app

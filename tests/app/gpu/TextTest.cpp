/*
 * Checks the two steps that turn text into glyphs: NextCodepoint, which decodes UTF-8, and
 * FontAtlas, which bakes a font file and finds glyphs by codepoint. The missing-font tests read
 * the outcome from a TestWorld's log as well as from the atlas itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gpu/FontAtlas.h"
#include "app/gpu/Utf8.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
  std::vector<char32_t> result;
  std::size_t index = 0;
  // The loop ends only because NextCodepoint moves index on, for malformed bytes too.
  while (index < text.size()) {
    result.push_back(NextCodepoint(text, index));
  }
  return result;
}

TEST(Utf8Test, DecodesAndReplacesWhatIsMalformed) {
  struct Case {
    std::string text;
    std::vector<char32_t> codepoints;
  };
  // A malformed sequence gives one U+FFFD per byte here, so the three bytes of the surrogate give
  // three. Some literals are split because a hex escape takes in all hex digits after it: \x97
  // followed by 2 would read as \x972.
  const Case cases[] = {
      {"Lv 1", {U'L', U'v', U' ', U'1'}},
      {"x\xC3\x97"
       "2",
       {U'x', U'\u00D7', U'2'}},              // ×
      {"\xE2\x82\xAC", {U'\u20AC'}},          // €
      {"\xF0\x9F\x99\x82", {U'\U0001F642'}},  // four bytes
      {"\xC3", {0xFFFD}},                     // cut off
      {"\x80"
       "a",
       {0xFFFD, U'a'}},                            // a lone continuation
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},              // overlong
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Decode(c.text), c.codepoints) << c.text;
  }
}

TEST(FontAtlasTest, BakesTheHudFontWithAFallbackGlyph) {
  const FontAtlas font(KORVANE_FONT_FILE_FOR_TESTS);
  ASSERT_TRUE(font.IsLoaded());
  ASSERT_EQ(font.Pixels().size(),
            static_cast<std::size_t>(FontAtlas::kAtlasSize) * FontAtlas::kAtlasSize);
  const FontAtlas::Glyph* letter = font.Find(U'L');
  ASSERT_NE(letter, nullptr);
  EXPECT_GT(letter->advance, 0.0f);
  EXPECT_LT(letter->min.y, 0.0f);  // rises above the baseline
  EXPECT_GT(letter->uvMax.x, letter->uvMin.x);
  // Equal pointers: a codepoint outside the baked ones gets the very glyph of the question mark,
  // not null.
  EXPECT_EQ(font.Find(U'\u4E00'), font.Find(U'?'));
  EXPECT_GT(font.Ascent(), 0.0f);
  EXPECT_LT(font.Descent(), 0.0f);
}

TEST(FontAtlasTest, AMissingFontLeavesTheAtlasEmptyWithAnError) {
  // The world stands before the font is built, since its log must catch what the constructor
  // reports.
  platform::testing::TestWorld world;
  const FontAtlas font("/no/such/font.ttf");
  EXPECT_FALSE(font.IsLoaded());
  EXPECT_EQ(font.Find(U'A'), nullptr);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "/no/such/font.ttf"));
}

TEST(FontAtlasTest, AFontThatIsOnlyNiceToHaveWarnsOnceWhenMissing) {
  platform::testing::TestWorld world;
  const FontAtlas::CodepointRange ranges[] = {{0xE8B8, 0xE8B8}};
  const FontAtlas font("/no/such/icons.ttf", {.ranges = ranges,
                                              .height = 128.0f,
                                              .horizontalOversampling = 1,
                                              .failureLevel = platform::LogLevel::Warning,
                                              .withoutIt = "icons are shapes"});
  EXPECT_FALSE(font.IsLoaded());
  // The chosen failureLevel replaces Error rather than adding to it.
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Warning), 1u);
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "icons are shapes"));
}

}  // namespace
}  // namespace app

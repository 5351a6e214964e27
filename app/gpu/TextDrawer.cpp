/*
 * Splits text into lines and turns their glyphs into textured quads in a sprite batch. Draw and
 * Width both start with BreakLines, which refills the shared lines_ with byte ranges and widths,
 * so the ranges hold only for the text of the latest call. Draw then places the lines in the box
 * and decodes their bytes again, adding up the same advances and kerning that were measured.
 */
#include "app/gpu/TextDrawer.h"

#include <algorithm>
#include <limits>

#include "app/gpu/Utf8.h"

namespace app {

namespace {

bool IsSpace(char32_t codepoint) {
  return codepoint == U' ' || codepoint == U'\t';
}

}  // namespace

// The font is kept by reference and must outlive this object. One that is not loaded gets the
// white texture, and Draw and Width return early for it.
TextDrawer::TextDrawer(const FontAtlas& font)
    : font_(font),
      texture_(font.IsLoaded() ? Texture::FromCoverage(
                                     {FontAtlas::kAtlasSize, FontAtlas::kAtlasSize}, font.Pixels())
                               : Texture::White()) {
  lines_.reserve(16);
}

// Measures in one pass and wraps at the line's last space once a glyph would pass maxWidth. A word
// with no space before it on its line is not split and may overflow. Empty text still gives one
// empty line.
void TextDrawer::BreakLines(std::string_view text, float scale, float maxWidth) {
  lines_.clear();
  std::size_t lineBegin = 0;
  float width = 0.0f;
  // The last space of the line, where a wrap would break it.
  std::size_t spaceAt = std::string_view::npos;
  float widthAtSpace = 0.0f;
  char32_t previous = 0;
  std::size_t index = 0;
  while (index < text.size()) {
    const std::size_t at = index;
    const char32_t codepoint = NextCodepoint(text, index);
    if (codepoint == U'\n') {
      lines_.push_back({lineBegin, at, width});
      lineBegin = index;
      width = 0.0f;
      spaceAt = std::string_view::npos;
      previous = 0;
      continue;
    }
    const FontAtlas::Glyph* glyph = font_.Find(codepoint);
    // A previous of 0 marks the start of a line, whose first glyph takes no kerning.
    const float advance =
        (glyph->advance + (previous != 0 ? font_.Kerning(previous, codepoint) : 0.0f)) * scale;
    if (IsSpace(codepoint)) {
      spaceAt = at;
      // Taken before the space's own advance, so the space a line breaks at does not count in its
      // width and cannot shift centred or right-aligned text.
      widthAtSpace = width;
    } else if (width + advance > maxWidth && spaceAt != std::string_view::npos) {
      // With advances of 10, no kerning and maxWidth 50, "aaa bbb" reaches 50 at the first b and
      // breaks at the second: this line is "aaa", 30 wide.
      lines_.push_back({lineBegin, spaceAt, widthAtSpace});
      // The next line starts after the space; measure what already follows it again.
      lineBegin = spaceAt + 1;
      index = lineBegin;
      width = 0.0f;
      spaceAt = std::string_view::npos;
      previous = 0;
      continue;
    }
    width += advance;
    previous = codepoint;
  }
  lines_.push_back({lineBegin, text.size(), width});
}

float TextDrawer::Width(std::string_view text, float size) {
  if (!font_.IsLoaded()) {
    return 0.0f;
  }
  BreakLines(text, size / font_.BakedHeight(), std::numeric_limits<float>::infinity());
  float widest = 0.0f;
  for (const Line& line : lines_) {
    widest = std::max(widest, line.width);
  }
  return widest;
}

void TextDrawer::Draw(SpriteBatch& batch, const Block& block, const platform::Mat4& transform) {
  // The negated comparison turns away a NaN size as well as zero and negative ones.
  if (!font_.IsLoaded() || block.text.empty() || !(block.size > 0.0f) || block.color.a <= 0.0f) {
    return;
  }
  const float scale = block.size / font_.BakedHeight();
  BreakLines(block.text, scale,
             block.wrap ? block.max.x - block.min.x : std::numeric_limits<float>::infinity());
  const float lineHeight = font_.LineHeight() * scale;
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  // The top of the block, then each line's baseline an ascent below its top.
  float top = block.max.y;
  if (block.vertical == Vertical::Middle) {
    // A block 40 high in a box from 0 to 100 gets its top at 70 and so fills 70 down to 30.
    top = (block.min.y + block.max.y + blockHeight) * 0.5f;
  } else if (block.vertical == Vertical::Bottom) {
    top = block.min.y + blockHeight;
  }
  batch.SetTexture(texture_.Id());
  const auto place = [&transform](float x, float y) {
    return platform::Vec3(transform * platform::Vec4(x, y, 0.0f, 1.0f));
  };
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const float baseline = top - font_.Ascent() * scale - lineHeight * static_cast<float>(i);
    float pen = block.min.x;
    if (block.horizontal == Horizontal::Center) {
      pen = (block.min.x + block.max.x - line.width) * 0.5f;
    } else if (block.horizontal == Horizontal::Right) {
      pen = block.max.x - line.width;
    }
    char32_t previous = 0;
    std::size_t index = line.begin;
    while (index < line.end) {
      const char32_t codepoint = NextCodepoint(block.text, index);
      const FontAtlas::Glyph* glyph = font_.Find(codepoint);
      if (previous != 0) {
        pen += font_.Kerning(previous, codepoint) * scale;
      }
      // Spaces add no quad but still move the pen below.
      if (!IsSpace(codepoint)) {
        const float left = pen + glyph->min.x * scale;
        const float right = pen + glyph->max.x * scale;
        // Glyph boxes have y down from the baseline while the plane has y up, hence the
        // subtraction: min.y gives the upper edge.
        const float upper = baseline - glyph->min.y * scale;
        const float lower = baseline - glyph->max.y * scale;
        batch.AddQuad({place(left, lower), {glyph->uvMin.x, glyph->uvMax.y}},
                      {place(right, lower), {glyph->uvMax.x, glyph->uvMax.y}},
                      {place(right, upper), {glyph->uvMax.x, glyph->uvMin.y}},
                      {place(left, upper), {glyph->uvMin.x, glyph->uvMin.y}}, block.color);
      }
      pen += glyph->advance * scale;
      previous = codepoint;
    }
  }
}

}  // namespace app

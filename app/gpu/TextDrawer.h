#pragma once

#include <string_view>
#include <vector>

#include "app/gpu/FontAtlas.h"
#include "app/gpu/SpriteBatch.h"
#include "app/gpu/Texture.h"

namespace app {

// Text laid out in a box and added to a sprite batch as glyph quads: lines break at '\n' and,
// when asked, between words to fit the box's width. Coordinates are a plane with y up; the
// transform carries that plane to wherever the batch draws (screen pixels or the world).
class TextDrawer {
 public:
  enum class Horizontal { Left, Center, Right };
  enum class Vertical { Top, Middle, Bottom };

  struct Block {
    std::string_view text;
    float size = 32.0f;  // height of a line's glyphs, in the plane's units
    platform::Vec2 min{0.0f};
    platform::Vec2 max{0.0f};
    Horizontal horizontal = Horizontal::Left;
    Vertical vertical = Vertical::Top;
    bool wrap = false;
    platform::Color color = platform::Color::White();
  };

  // Uploads the atlas: needs the GL context.
  explicit TextDrawer(const FontAtlas& font);

  void Draw(SpriteBatch& batch, const Block& block, const platform::Mat4& transform);
  // The width of the widest line at `size` when nothing wraps.
  float Width(std::string_view text, float size);
  const FontAtlas& Font() const { return font_; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  void BreakLines(std::string_view text, float scale, float maxWidth);

  const FontAtlas& font_;
  Texture texture_;
  std::vector<Line> lines_;  // kept for its room
};

}  // namespace app

#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

namespace app {

// The HUD's icons by name. Content names one as the sprite "icon:NAME" (NAME as the Material
// Design icon font names it, "icon:settings"); the program draws it as that glyph of the icon
// font. Without the font, or for a name not listed here, the image falls back to one of the
// plain shapes of SpriteLibrary, named by a sprite name of their own.
class IconCatalog {
 public:
  static constexpr std::string_view kPrefix = "icon:";

  struct Icon {
    std::string_view name;
    char32_t codepoint;
    // The sprite name of the plain shape drawn in its place without the font.
    std::string_view fallback;
  };

  // What an image's sprite draws: the icon font's glyph, or the plain shape of `shapeSprite`.
  struct Choice {
    char32_t codepoint = 0;  // 0: the shape
    std::string_view shapeSprite;
    friend bool operator==(const Choice&, const Choice&) = default;
  };

  static std::span<const Icon> Icons();
  // NAME without the prefix; null when it is not listed.
  static const Icon* Find(std::string_view name);
  static bool IsIconSprite(std::string_view sprite) { return sprite.starts_with(kPrefix); }

  // `glyphsLoaded`: whether the icon font's glyphs can be drawn.
  explicit IconCatalog(bool glyphsLoaded) : glyphsLoaded_(glyphsLoaded) {}

  // A sprite that names no icon draws its own shape. An unknown icon name warns once and
  // draws the shape its own words name (a rounded tile, for the word "icon").
  Choice Choose(std::string_view sprite);

 private:
  bool glyphsLoaded_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace app

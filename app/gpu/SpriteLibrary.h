#pragma once

#include <filesystem>
#include <string_view>

#include "app/gpu/FontAtlas.h"
#include "app/gpu/IconCatalog.h"
#include "app/gpu/Texture.h"
#include "platform/math/Math.h"

namespace app {

// The sprites images name, drawn by the program itself so the game ships no image files. A
// name is read by its words (split at anything but letters and digits, any letter case); the
// first word that names a shape decides:
//   circle, coin, dot, round            a disc (an ellipse when the rectangle is not square)
//   check, checkmark, tick, on          a tick
//   rounded, button, panel, bar, icon   a rectangle with rounded corners, whatever its size
// A name with none of them (or no name) is a plain rectangle. A name "icon:NAME" is a glyph of
// the icon font (fonts-material-design-icons-iconfont), listed in IconCatalog.
class SpriteLibrary {
 public:
  enum class Shape { Plain, Circle, Rounded, Checkmark };

  // What an image's sprite draws: the icon font's glyph when `glyph` is set, else `shape`.
  struct Drawing {
    const FontAtlas::Glyph* glyph = nullptr;
    Shape shape = Shape::Plain;
  };

  // Builds the textures: needs the GL context. Without the icon font (one warning says so)
  // the icons are drawn as the plain shapes IconCatalog names for them.
  SpriteLibrary();
  explicit SpriteLibrary(const std::filesystem::path& iconFont);

  static Shape ShapeOf(std::string_view sprite);
  Drawing Resolve(std::string_view sprite);
  GLuint TextureOf(Shape shape) const;
  GLuint IconTexture() const { return iconTexture_.Id(); }
  const FontAtlas& Icons() const { return icons_; }
  // Rounded corners: their radius in canvas units for a rectangle of this size, and the
  // fraction of the texture's side each corner takes.
  static float CornerRadius(platform::Vec2 size);
  static constexpr float kCornerTextureFraction = 0.5f;

 private:
  Texture plain_ = Texture::White();
  Texture circle_;
  Texture rounded_;
  Texture checkmark_;
  FontAtlas icons_;
  Texture iconTexture_;
  IconCatalog catalog_;
};

}  // namespace app

#pragma once

#include <string_view>

#include "app/Texture.h"
#include "platform/math/Math.h"

namespace app {

// The sprites images name, drawn by the program itself so the game ships no image files. A
// name is read by its words (split at anything but letters and digits, any letter case); the
// first word that names a shape decides:
//   circle, coin, dot, round            a disc (an ellipse when the rectangle is not square)
//   check, checkmark, tick, on          a tick
//   rounded, button, panel, bar, icon   a rectangle with rounded corners, whatever its size
// A name with none of them (or no name) is a plain rectangle.
class SpriteLibrary {
 public:
  enum class Shape { Plain, Circle, Rounded, Checkmark };

  // Builds the textures: needs the GL context.
  SpriteLibrary();

  static Shape ShapeOf(std::string_view sprite);
  GLuint TextureOf(Shape shape) const;
  // Rounded corners: their radius in canvas units for a rectangle of this size, and the
  // fraction of the texture's side each corner takes.
  static float CornerRadius(platform::Vec2 size);
  static constexpr float kCornerTextureFraction = 0.5f;

 private:
  Texture plain_ = Texture::White();
  Texture circle_;
  Texture rounded_;
  Texture checkmark_;
};

}  // namespace app

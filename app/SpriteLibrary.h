#pragma once

#include <string_view>

#include "app/Texture.h"
#include "platform/math/Math.h"

namespace app {

// The sprites images can name, drawn by the program itself so the game ships no image files:
//   "Circle"     a disc (an ellipse when the rectangle is not square)
//   "Rounded"    a rectangle with rounded corners, whatever its size
//   "Checkmark"  a tick
// Any other name (or none) is a plain rectangle.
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

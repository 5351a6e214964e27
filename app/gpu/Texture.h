#pragma once

#include <cstdint>
#include <span>

#include "app/common/PixelSize.h"
#include "app/gpu/Gl.h"

namespace app {

// A 2D texture that every batch samples as RGBA.
class Texture {
 public:
  // Plain white: untextured shapes multiply their colour by it.
  static Texture White();
  // Coverage values (font atlases, soft dots) read as white with that alpha.
  static Texture FromCoverage(PixelSize size, std::span<const std::uint8_t> coverage);
  // A round dot fading to nothing at its edge, for particles.
  static Texture SoftDot(int size);

  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  GLuint Id() const { return id_; }

 private:
  explicit Texture(GLuint id) : id_(id) {}

  GLuint id_ = 0;
};

}  // namespace app

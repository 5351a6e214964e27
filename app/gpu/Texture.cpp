/*
 * Creates OpenGL textures from one byte of coverage per pixel and deletes them when their owner
 * goes. White and SoftDot build a coverage array and pass it to FromCoverage, which does the
 * upload, needs a current GL context and leaves the new texture bound. A non-zero id_ has one
 * owner: moves hand it on, and the destructor skips 0.
 */
#include "app/gpu/Texture.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace app {

Texture Texture::White() {
  const std::uint8_t white[] = {255};
  return FromCoverage({1, 1}, white);
}

Texture Texture::FromCoverage(PixelSize size, std::span<const std::uint8_t> coverage) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Rows are packed without padding; GL's default alignment of 4 would misread widths that are not
  // multiples of 4, such as the 1 of White.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#if KORVANE_GL_TEXTURE_SWIZZLE
  // One channel, read as white with the coverage for alpha.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               coverage.data());
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#else
  // The same texels, white with the coverage for alpha, spelled out.
  std::vector<std::uint8_t> texels(coverage.size() * 4, 255);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    texels[i * 4 + 3] = coverage[i];
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
#endif
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return Texture(id);
}

Texture Texture::SoftDot(int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size);
  const float center = (static_cast<float>(size) - 1.0f) * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float distance =
          std::hypot(static_cast<float>(x) - center, static_cast<float>(y) - center) / center;
      const float alpha = std::clamp(1.0f - distance, 0.0f, 1.0f);
      // For size 5 the centre is 2: pixel (2,2) gets 255, (1,2) gets sqrt(0.5) * 255 = 180, and
      // (0,2) and the corners get 0.
      pixels[static_cast<std::size_t>(y * size + x)] =
          static_cast<std::uint8_t>(std::sqrt(alpha) * 255.0f);
    }
  }
  return FromCoverage({size, size}, pixels);
}

Texture::Texture(Texture&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Texture& Texture::operator=(Texture&& other) noexcept {
  // The texture held so far goes to other, whose destructor deletes it.
  std::swap(id_, other.id_);
  return *this;
}

Texture::~Texture() {
  if (id_ != 0) {
    glDeleteTextures(1, &id_);
  }
}

}  // namespace app

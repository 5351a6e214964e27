/*
 * Copies the current framebuffer into memory as RGBA with the top row first, and writes such an
 * image as a PNG. An empty size gives an empty image, which WritePng then refuses with a logged
 * error.
 */
#include "app/Image.h"

#include <stb_image_write.h>

#include <algorithm>

#include "app/Gl.h"
#include "platform/core/Log.h"

namespace app {

Image Image::ReadFramebuffer(PixelSize size) {
  Image image;
  if (size.IsEmpty()) {
    return image;
  }
  image.size = size;
  const auto rowBytes = static_cast<std::size_t>(size.width) * 4;
  const auto rows = static_cast<std::size_t>(size.height);
  image.rgba.resize(rowBytes * rows);
  // Rows must be packed without gaps to match rowBytes; at an alignment of 8, a row 3 pixels wide
  // would take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // A screenshot is opaque whatever blending left in the alpha channel.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    image.rgba[i] = 255;
  }
  // OpenGL delivers the bottom row first. Of 5 rows, 0 and 4 and then 1 and 3 change places, and
  // row 2 stays.
  for (std::size_t row = 0; row < rows / 2; ++row) {
    std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((row + 1) * rowBytes),
                     image.rgba.begin() + static_cast<std::ptrdiff_t>((rows - 1 - row) * rowBytes));
  }
  return image;
}

bool Image::WritePng(const std::filesystem::path& file) const {
  if (size.IsEmpty() || rgba.size() != static_cast<std::size_t>(size.width) * size.height * 4) {
    platform::LogError("screenshot {}: nothing was drawn", file.string());
    return false;
  }
  if (stbi_write_png(file.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4) == 0) {
    platform::LogError("screenshot {}: the file cannot be written", file.string());
    return false;
  }
  return true;
}

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/common/PixelSize.h"

namespace app {

// RGBA pixels, 8 bits a channel, rows from the top.
struct Image {
  PixelSize size;
  std::vector<std::uint8_t> rgba;

  // The current framebuffer's pixels (GL rows run from the bottom; these are turned).
  static Image ReadFramebuffer(PixelSize size);
  // False, with a logged error, when the file cannot be written.
  bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace app

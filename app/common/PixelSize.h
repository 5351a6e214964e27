/*
 * Holds a size in pixels, empty unless both sides are positive.
 */
#pragma once

namespace app {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

}  // namespace app

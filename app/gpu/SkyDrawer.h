#pragma once

#include "app/gpu/SpriteBatch.h"
#include "app/gpu/Texture.h"
#include "platform/math/Geometry.h"

namespace app {

struct PixelSize;

// The sky behind the scene: a gradient from the horizon's colour (the camera's background,
// which is also the fog's, so far things fade into it) up to `zenith`, laid across the screen
// in horizontal bands by where each row looks. The cameras never roll, so a row looks at one
// height above the horizon across its width.
class SkyDrawer {
 public:
  // The colour of a line of sight whose direction has `upness` as its y (the sine of its angle
  // above the horizon): the horizon's at and below the horizon, the zenith's from `kFullUp` up.
  static platform::Color ColorAt(platform::Color horizon, platform::Color zenith, float upness);
  static constexpr float kFullUp = 0.7f;

  // Behind what has been drawn: only where the depth buffer still holds its cleared far value,
  // and only above the horizon, as the screen is cleared to the horizon's colour.
  void Draw(SpriteBatch& batch, PixelSize size, const platform::Mat4& viewProjection,
            platform::Color horizon);

  platform::Color zenith{0.24f, 0.5f, 0.93f, 1.0f};

 private:
  Texture white_ = Texture::White();
};

}  // namespace app

#include "app/gpu/SkyDrawer.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "app/common/PixelSize.h"

namespace app {

namespace {

// Flat bands ten pixels high at 960 rows: a step between two is about one level of 255.
constexpr int kBands = 96;
// On the far plane of the screen's transform: the depth test lets the sky through only where no
// mesh was drawn.
constexpr float kFarDepth = -1.0f;

}  // namespace

platform::Color SkyDrawer::ColorAt(platform::Color horizon, platform::Color zenith, float upness) {
  if (!std::isfinite(upness)) {
    return horizon;
  }
  const float t = platform::Clamp01(upness / kFullUp);
  // Eased so the horizon's colour holds a little above it, where far things fade into it.
  return platform::Color::Lerp(horizon, zenith, t * t * (3.0f - 2.0f * t));
}

void SkyDrawer::Draw(SpriteBatch& batch, PixelSize size, const platform::Mat4& viewProjection,
                     platform::Color horizon) {
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  const platform::Mat4 toWorld = glm::inverse(viewProjection);
  // A row's line of sight: from its point on the near plane to its point on the far one.
  const auto upnessOfRow = [&](float ndcY) {
    const platform::Vec4 nearPoint = toWorld * platform::Vec4(0.0f, ndcY, -1.0f, 1.0f);
    const platform::Vec4 farPoint = toWorld * platform::Vec4(0.0f, ndcY, 1.0f, 1.0f);
    const platform::Vec3 sight =
        platform::Vec3(farPoint) / farPoint.w - platform::Vec3(nearPoint) / nearPoint.w;
    const float length = glm::length(sight);
    return length > 0.0f ? sight.y / length : 0.0f;
  };

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  batch.Begin(glm::ortho(0.0f, width, 0.0f, height));
  batch.SetTexture(white_.Id());
  for (int band = 0; band < kBands; ++band) {
    const float bottom = static_cast<float>(band) / kBands;
    const float top = static_cast<float>(band + 1) / kBands;
    // Below the horizon the screen already holds the horizon's colour (the clear colour).
    if (upnessOfRow(top * 2.0f - 1.0f) <= 0.0f && upnessOfRow(bottom * 2.0f - 1.0f) <= 0.0f) {
      continue;
    }
    const float middle = (bottom + top) * 0.5f;
    const float y0 = height * bottom;
    const float y1 = height * top;
    batch.AddQuad({{0.0f, y0, kFarDepth}, {0.0f, 0.0f}}, {{width, y0, kFarDepth}, {1.0f, 0.0f}},
                  {{width, y1, kFarDepth}, {1.0f, 1.0f}}, {{0.0f, y1, kFarDepth}, {0.0f, 1.0f}},
                  ColorAt(horizon, zenith, upnessOfRow(middle * 2.0f - 1.0f)));
  }
  batch.End();
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

}  // namespace app

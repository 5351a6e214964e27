/*
 * Works out where an object's shadow disc lies, how wide it is and how dark, from the object's
 * matrix and the component's fields.
 */
#include "platform/render/BlobShadow.h"

#include <algorithm>
#include <cmath>

namespace platform {

ShadowDisc BlobShadow::DiscBelow(const Mat4& localToWorld) const {
  const Vec3 origin{localToWorld[3]};
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
    return {};
  }
  const float scaleX = glm::length(Vec3{localToWorld[0]});
  const float scaleZ = glm::length(Vec3{localToWorld[2]});
  // The wider horizontal axis sets the size, as the disc is round.
  const float scale = std::max(scaleX, scaleZ);
  const float height = origin.y - groundHeight;
  float fade = 1.0f;
  if (height > 0.0f) {
    // With fadeHeight 4, an object 1 unit up keeps 0.75 of its opacity; at or below the ground it
    // keeps all.
    fade = fadeHeight > 0.0f ? 1.0f - Clamp01(height / fadeHeight) : 0.0f;
  }
  ShadowDisc disc;
  disc.center = {origin.x, groundHeight, origin.z};
  disc.radius = std::isfinite(scale) ? std::max(radius, 0.0f) * scale : 0.0f;
  // Bad numbers from content hide the disc rather than draw it black.
  const float darkness = Clamp01(opacity) * fade;
  disc.opacity = std::isfinite(darkness) && std::isfinite(groundHeight) ? darkness : 0.0f;
  return disc;
}

}  // namespace platform

#pragma once

#include <cstddef>
#include <vector>

#include "app/gpu/Gl.h"
#include "app/gpu/ShaderProgram.h"
#include "platform/math/Geometry.h"
#include "platform/render/BlobShadow.h"

namespace app {

// Blob shadows: soft dark discs on the ground, all drawn in one instanced call after the
// opaque meshes (so an object hides the part of its own shadow behind it) and before the
// see-through ones. Discs are gathered between Begin and Draw; the list keeps its room.
class ShadowDrawer {
 public:
  ShadowDrawer();
  ShadowDrawer(const ShadowDrawer&) = delete;
  ShadowDrawer& operator=(const ShadowDrawer&) = delete;
  ~ShadowDrawer();

  void Begin() { discs_.clear(); }
  void Add(const platform::ShadowDisc& disc, float softness);
  // Far discs fade with the meshes' fog. Returns the draw calls made (0 or 1).
  std::size_t Draw(const platform::Mat4& viewProjection, platform::Vec3 cameraPosition,
                   float fogStart, float fogEnd);
  std::size_t DiscCount() const { return discs_.size(); }

  // Not black: a shadow of the sky's blue reads softer on a bright track.
  platform::Vec3 color{0.08f, 0.1f, 0.2f};

 private:
  struct Disc {
    float center[3];
    float radius;
    float opacity;
    float softness;
  };

  ShaderProgram program_;
  GLint viewProjection_;
  GLint cameraPosition_;
  GLint color_;
  GLint fogRange_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  std::vector<Disc> discs_;
};

}  // namespace app

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/gpu/Gl.h"
#include "app/gpu/ShaderProgram.h"
#include "platform/math/Geometry.h"

namespace app {

// Coloured, textured triangles gathered and drawn in as few calls as the textures allow: the
// screen UI, text, particles and trails. Positions are 3D so the same batch serves the screen
// (with an orthographic transform) and the world (with the camera's). Blending and depth are
// the caller's to set before End or a texture change.
class SpriteBatch {
 public:
  struct Corner {
    platform::Vec3 position;
    platform::Vec2 uv;
  };

  SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;
  ~SpriteBatch();

  void Begin(const platform::Mat4& transform);
  // Draws what was gathered with the previous texture first.
  void SetTexture(GLuint texture);
  void AddTriangle(const Corner& a, const Corner& b, const Corner& c, platform::Color color);
  // Corners in order around the quad.
  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d,
               platform::Color color);
  // An axis-aligned rectangle on z = 0.
  void AddRect(platform::Vec2 min, platform::Vec2 max, platform::Vec2 uvMin, platform::Vec2 uvMax,
               platform::Color color);
  void End();
  // Draw calls made since the last time they were taken (the renderer's frame count).
  std::size_t TakeDrawCalls() { return std::exchange(drawCalls_, 0); }

 private:
  struct Vertex {
    platform::Vec3 position;
    platform::Vec2 uv;
    std::uint8_t color[4];
  };

  void Flush();

  ShaderProgram program_;
  GLint transform_;
  GLuint vertexArray_ = 0;
  GLuint vertexBuffer_ = 0;
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_;
  std::size_t drawCalls_ = 0;
};

}  // namespace app

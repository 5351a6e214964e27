#pragma once

#include <cstddef>

#include "app/common/PixelSize.h"
#include "app/gpu/CanvasDrawer.h"
#include "app/gpu/FontAtlas.h"
#include "app/gpu/SceneDrawer.h"
#include "app/gpu/SpriteBatch.h"
#include "app/gpu/TextDrawer.h"
#include "app/gpu/Texture.h"

namespace platform {
class World;
}  // namespace platform

namespace app {

// The GPU side of a frame: the scene through the main camera, the screen UI over it, then the
// screen flash over everything. Needs a current OpenGL 3.3 core context for its whole life.
class FrameRenderer {
 public:
  // What the last frame cost, for the console and the benchmarks.
  struct FrameCounts {
    std::size_t drawCalls = 0;
    std::size_t meshes = 0;  // mesh instances drawn
  };

  // Text is set in DejaVu Sans Bold from fonts-dejavu-core.
  FrameRenderer();

  // Draws into the current framebuffer of `size` pixels.
  void Draw(platform::World& world, PixelSize size);
  const SceneDrawer& Scene() const { return scene_; }
  const FrameCounts& LastFrame() const { return lastFrame_; }

 private:
  void DrawFlash(platform::World& world, PixelSize size);

  FontAtlas font_;
  SpriteBatch batch_;
  TextDrawer text_{font_};
  CanvasDrawer canvases_{text_};
  SceneDrawer scene_{text_, canvases_};
  Texture white_ = Texture::White();
  FrameCounts lastFrame_;
};

}  // namespace app

/*
 * Draws one frame in layers through one shared SpriteBatch: the scene, the screen canvases, then a
 * full-screen flash quad. The order matters, since the later layers blend over what the
 * framebuffer already holds. The batch's draw calls are taken last, so that the flash is counted
 * too.
 */
#include "app/gpu/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/render/ScreenFlash.h"
#include "platform/ui/UiSystem.h"

namespace app {

FrameRenderer::FrameRenderer() : font_(KORVANE_FONT_FILE) {}

void FrameRenderer::Draw(platform::World& world, PixelSize size) {
  // Nothing is drawn, so the counts go back to zero rather than keep the previous frame's.
  if (size.IsEmpty()) {
    lastFrame_ = {};
    return;
  }
  scene_.Draw(world, size, batch_);
  if (const auto* ui = world.FindService<platform::UiSystem>()) {
    canvases_.DrawScreen(world, batch_, ui->ScreenSize());
  }
  DrawFlash(world, size);
  lastFrame_ = {.drawCalls = scene_.DrawCalls() + batch_.TakeDrawCalls(),
                .meshes = scene_.MeshCount()};
}

void FrameRenderer::DrawFlash(platform::World& world, PixelSize size) {
  const auto* flash = world.FindService<platform::ScreenFlash>();
  if (flash == nullptr) {
    return;
  }
  const platform::Color color = flash->ColorAt(world.Time().gameTime);
  if (color.a <= 0.0f) {
    return;
  }
  const auto width = static_cast<float>(size.width);
  const auto height = static_cast<float>(size.height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // One unit is one framebuffer pixel here, whereas the canvases use the UI's own screen size.
  batch_.Begin(glm::ortho(0.0f, width, 0.0f, height));
  batch_.SetTexture(white_.Id());
  batch_.AddRect({0.0f, 0.0f}, {width, height}, {0.0f, 0.0f}, {1.0f, 1.0f}, color);
  batch_.End();
}

}  // namespace app

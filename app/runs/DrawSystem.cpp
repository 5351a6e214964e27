/*
 * Draws the world, then the overlay, and reads the framebuffer back last, so a capture holds both.
 */
#include "app/runs/DrawSystem.h"

#include <utility>

#include "app/backends/Backend.h"
#include "app/devtools/DebugOverlay.h"
#include "app/gpu/FrameRenderer.h"

namespace app {

DrawSystem::DrawSystem(Backend& backend, FrameRenderer& renderer, DebugOverlay* overlay)
    : backend_(backend), renderer_(renderer), overlay_(overlay) {}

std::optional<Image> DrawSystem::TakeCapture() {
  // Empties the slot, so an image is handed over once.
  return std::exchange(capture_, std::nullopt);
}

void DrawSystem::Draw(platform::World& world) {
  // A capture requested while drawing is off stays pending until a frame is drawn.
  if (!enabled) {
    return;
  }
  backend_.BeginDrawing();
  const PixelSize drawable = backend_.DrawableSize();
  renderer_.Draw(world, drawable);
  if (overlay_ != nullptr) {
    overlay_->Draw(world, backend_.WindowSize(), drawable);
  }
  if (captureRequested_) {
    captureRequested_ = false;
    capture_ = Image::ReadFramebuffer(drawable);
  }
}

}  // namespace app

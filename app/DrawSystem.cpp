/*
 * Draws the world, then the console, and reads the pixels back last, so a capture includes the
 * console. A capture requested while drawing is off stays pending until a frame is drawn.
 */
#include "app/DrawSystem.h"

#include <utility>

#include "app/Backend.h"
#include "app/DebugOverlay.h"
#include "app/Renderer.h"

namespace app {

DrawSystem::DrawSystem(Backend& backend, Renderer& renderer, DebugOverlay* overlay)
    : backend_(backend), renderer_(renderer), overlay_(overlay) {}

std::optional<Image> DrawSystem::TakeCapture() {
  // Moving out of an optional leaves it engaged; the exchange empties it, so each capture is
  // handed out once.
  return std::exchange(capture_, std::nullopt);
}

void DrawSystem::Draw(platform::World& world) {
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

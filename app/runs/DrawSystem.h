#pragma once

#include <optional>

#include "app/gpu/Image.h"
#include "platform/core/WorldSystem.h"

namespace app {

class Backend;
class DebugOverlay;
class FrameRenderer;

// The frame loop's drawing stage: the renderer into the backend's surface, then the console
// over it. Screenshots are read back here, while the frame is still on the surface.
class DrawSystem final : public platform::WorldSystem {
 public:
  DrawSystem(Backend& backend, FrameRenderer& renderer, DebugOverlay* overlay);

  // Off: frames run without drawing (a screenshot's lead-in).
  bool enabled = true;

  // The next drawn frame is also kept as an image.
  void RequestCapture() { captureRequested_ = true; }
  std::optional<Image> TakeCapture();

  void Draw(platform::World& world) override;

 private:
  Backend& backend_;
  FrameRenderer& renderer_;
  DebugOverlay* overlay_;
  bool captureRequested_ = false;
  std::optional<Image> capture_;
};

}  // namespace app

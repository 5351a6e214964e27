#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace Korvane::Tools {

// The frame-time and frame-rate readout, smoothed over the last few dozen frames.
class FPSDisplay : public platform::Component {
 public:
  static constexpr int kTargetFrameRate = 300;

  platform::Ref<platform::TextLabel> fpsText;
  // Smoothed unscaled frame time in seconds.
  float deltaTime = 0.0f;

  // Raises the engine's target frame rate, so the readout shows what the machine can do.
  void OnCreate() override;
  // "17ms\n60.0 FPS". Rewrites the label in place, allocating nothing once it has grown.
  void OnFrame() override;
};

}  // namespace Korvane::Tools

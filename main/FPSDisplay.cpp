/*
 * Keeps a running average of the frame time and prints it beside its reciprocal.
 */
#include "main/FPSDisplay.h"

#include "platform/core/World.h"
#include "platform/ui/NumberFormat.h"

namespace Korvane::Tools {

namespace {
constexpr float kSmoothing = 0.1f;
}  // namespace

void FPSDisplay::OnCreate() {
  GetWorld().Time().targetFrameRate = kTargetFrameRate;
}

void FPSDisplay::OnFrame() {
  // Closes a tenth of the gap each frame: from 0, steady 0.020 s frames give 0.002, then 0.0038.
  deltaTime += (GetWorld().Time().unscaledFrameTime - deltaTime) * kSmoothing;
  if (!fpsText) {
    return;
  }
  std::string& text = fpsText->text;
  text.clear();
  text += platform::FormatWhole(deltaTime * 1000.0f);
  text += "ms\n";
  text += platform::FormatOneDecimal(1.0f / deltaTime);
  text += " FPS";
}

}  // namespace Korvane::Tools

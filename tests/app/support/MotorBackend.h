#pragma once

#include <string>

#include "app/backends/Backend.h"

namespace app::testing {

// No window and no sound device; a rumble motor that is plugged in or not, counting what it is
// asked and the pulses it is handed.
class MotorBackend final : public Backend {
 public:
  std::string Description() const override { return "motor"; }
  bool PumpEvents(BackendListener& /*listener*/) override { return true; }
  bool HasGpu() const override { return false; }
  PixelSize DrawableSize() const override { return {}; }
  PixelSize WindowSize() const override { return {}; }
  void BeginDrawing() override {}
  void Present() override {}
  void SetVsync(bool /*on*/) override {}
  void StartAudio(AudioMixer& /*mixer*/) override {}
  bool Rumble(float amplitude, float /*seconds*/) override {
    ++asked;
    pulses += amplitude > 0.0f ? 1 : 0;
    return plugged;
  }

  bool plugged = true;
  int asked = 0;
  int pulses = 0;
};

}  // namespace app::testing

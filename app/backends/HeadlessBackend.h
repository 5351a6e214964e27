#pragma once

#include "app/backends/Backend.h"

namespace app {

// No window, no GPU, no sound: the game runs on its own as fast as the machine allows.
class HeadlessBackend final : public Backend {
 public:
  std::string Description() const override;
  bool PumpEvents(BackendListener& listener) override;
  bool HasGpu() const override;
  PixelSize DrawableSize() const override;
  PixelSize WindowSize() const override;
  void BeginDrawing() override;
  void Present() override;
  void SetVsync(bool on) override;
  void StartAudio(AudioMixer& mixer) override;
  bool Rumble(float amplitude, float seconds) override;
};

}  // namespace app

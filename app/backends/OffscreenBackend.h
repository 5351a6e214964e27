#pragma once

#include <EGL/egl.h>

#include <memory>

#include "app/backends/Backend.h"
#include "app/gpu/Framebuffer.h"

namespace app {

// Draws into an offscreen target through EGL, with no display at all: on Mesa the surfaceless
// platform with its software rasterizer, so screenshots work on a headless CI machine. No
// events, no sound.
class OffscreenBackend final : public Backend {
 public:
  // Null, with a logged error, when no OpenGL 3.3 core context can be had.
  static std::unique_ptr<OffscreenBackend> Open(PixelSize size);
  ~OffscreenBackend() override;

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

 private:
  OffscreenBackend(EGLDisplay display, EGLContext context, PixelSize size);

  EGLDisplay display_;
  EGLContext context_;
  PixelSize size_;
  Framebuffer target_;
};

}  // namespace app

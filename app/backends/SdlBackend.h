#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/backends/Backend.h"

namespace app {

// A desktop window through SDL2: portrait, resizable, high-DPI aware, with an OpenGL 3.3 core
// context; mouse, touch and keys; sound output; the rumble of a plugged-in controller.
class SdlBackend final : public Backend {
 public:
  static constexpr PixelSize kDefaultWindow{540, 960};

  // Null when there is no display or no OpenGL 3.3 core, with the reason in `whyNot`; nothing
  // is printed, so the program's own message is the only one.
  static std::unique_ptr<SdlBackend> Open(std::string& whyNot,
                                          PixelSize windowSize = kDefaultWindow);
  ~SdlBackend() override;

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
  // A left click at x, y (window points from the top left), put on SDL's event queue as the
  // mouse puts it there: the next PumpEvents delivers the move, the press and the release.
  void PushClick(int x, int y);

 private:
  SdlBackend(SDL_Window* window, SDL_GLContext context);

  static void FillAudio(void* mixer, Uint8* stream, int bytes);
  void Deliver(const SDL_Event& event, BackendListener& listener);
  void AddController(int deviceIndex);
  void RemoveController(SDL_JoystickID id);

  SDL_Window* window_;
  SDL_GLContext context_;
  SDL_AudioDeviceID audio_ = 0;
  std::vector<SDL_GameController*> controllers_;
};

}  // namespace app

#pragma once

#include <string>

#include "app/backends/BackendListener.h"
#include "app/common/PixelSize.h"

namespace app {

class AudioMixer;

// What the program needs from the machine: a surface to draw on, its events, a sound output
// and a rumble motor. Each implementation offers what it has and quietly lacks the rest.
class Backend {
 public:
  virtual ~Backend() = default;

  // One line for the log: what draws and what plays.
  virtual std::string Description() const = 0;
  // Delivers the events since the last call; false once the player has closed the window.
  virtual bool PumpEvents(BackendListener& listener) = 0;

  // Without a GPU nothing is drawn and the sizes are empty.
  virtual bool HasGpu() const = 0;
  // Drawing surface in pixels.
  virtual PixelSize DrawableSize() const = 0;
  // Window in the units of pointer positions.
  virtual PixelSize WindowSize() const = 0;
  // Makes the frame's drawing surface the current framebuffer, sized to DrawableSize.
  virtual void BeginDrawing() = 0;
  // Shows what was drawn (a window swaps its buffers).
  virtual void Present() = 0;
  // Whether presenting waits for the display's refresh.
  virtual void SetVsync(bool on) = 0;

  // Plays the mixer through the sound output, when there is one; the mixer must outlive
  // the backend's output.
  virtual void StartAudio(AudioMixer& mixer) = 0;
  // False when there is no motor to make the pulse.
  virtual bool Rumble(float amplitude, float seconds) = 0;
};

}  // namespace app

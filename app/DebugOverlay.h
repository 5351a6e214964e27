#pragma once

#include "app/PixelSize.h"
#include "platform/math/Math.h"
#include "platform/services/DebugConsole.h"

namespace platform {
class World;
}  // namespace platform

namespace app {

// The developer console as a Dear ImGui window over the game: the log, the time scale, the
// frame time, the current state of every state machine in the scene and the money. Started by
// the game (the remote flag "Debugger") or by --debug; F1 shows and hides it after that.
// Needs the GL context for its whole life.
class DebugOverlay final : public platform::DebugConsole {
 public:
  DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;
  ~DebugOverlay() override;

  bool IsVisible() const { return visible_; }
  // Starts the console the first time; shows or hides it afterwards.
  void Toggle();

  // Pointer input in window points. While the pointer is over the console the game should
  // not get it (WantsPointer).
  void PointerMoved(platform::Vec2 position);
  void PointerButton(int button, bool down);
  void Scrolled(float amount);
  bool WantsPointer() const;

  void Draw(platform::World& world, PixelSize window, PixelSize drawable);

 protected:
  void Open() override;

 private:
  void DrawContents(platform::World& world);

  bool visible_ = false;
  float smoothedFrameTime_ = 1.0f / 60.0f;
};

}  // namespace app

#pragma once

#include <functional>

#include "app/backends/PointerOverlay.h"
#include "app/common/PixelSize.h"
#include "app/common/ProgramCommand.h"
#include "platform/math/Math.h"
#include "platform/services/DebugConsole.h"

namespace platform {
class World;
}  // namespace platform

namespace app {

// The developer console as a Dear ImGui window over the game: the log, the time scale, the
// frame time, the current state of every state machine in the scene, the money, and buttons
// that jump to a chosen level, reload the level's file and restart the level. The controls send
// ProgramCommands to the sink rather than change the world, so the program carries them out
// between frames and records them. The console takes only the pointer (the keys stay the
// program's), so every control works with clicks. Its "joystick" section shows and sets up the
// engine's on-screen stick to try it (JoystickTryout). Started by the game
// (the remote flag "Debugger") or by --debug; F1 shows and hides it after that. Needs the GL
// context for its whole life.
class JoystickTryout;

class DebugOverlay final : public platform::DebugConsole, public PointerOverlay {
 public:
  DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;
  ~DebugOverlay() override;

  bool IsVisible() const { return visible_; }
  // Where the console's commands go; without a sink its controls do nothing.
  void SetCommandSink(std::function<void(const ProgramCommand&)> sink) { sink_ = std::move(sink); }
  // Starts the console the first time; shows or hides it afterwards.
  void Toggle();

  void PointerMoved(platform::Vec2 position) override;
  void PointerButton(int button, bool down) override;
  void Scrolled(float amount) override;
  bool WantsPointer() const override;

  void Draw(platform::World& world, PixelSize window, PixelSize drawable);

 protected:
  void Open() override;

 private:
  void DrawContents(platform::World& world);
  void DrawCommands();
  static void DrawJoystick(JoystickTryout& tryout);
  void Send(const ProgramCommand& command);

  static constexpr int kMostLevelChoice = 9999;

  std::function<void(const ProgramCommand&)> sink_;
  int levelChoice_ = 1;
  bool visible_ = false;
  float smoothedFrameTime_ = 1.0f / 60.0f;
};

}  // namespace app

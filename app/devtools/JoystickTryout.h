#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldSystem.h"
#include "platform/ui/VirtualJoystick.h"

namespace app {

// The debug console's on-screen joystick, to try the engine's stick in the running game: shown
// over the lower part of the screen, on a canvas of its own above the HUD, while it is wanted
// and the console has been started. No rule of play reads it. The remote value "DebugJoystick"
// (fixed, floating or dynamic) wants it from the start in that mode; the console's controls
// change it after that. Built again after every scene load, which takes it away.
class JoystickTryout final : public platform::WorldSystem {
 public:
  static constexpr std::string_view kRemoteKey = "DebugJoystick";

  explicit JoystickTryout(platform::World& world);

  bool wanted = false;
  platform::JoystickSettings settings{.radius = 150.0f};

  // Builds the stick again with the current settings at the end of this frame.
  void Rebuild() { rebuild_ = true; }
  // Null while none is on the screen.
  const platform::VirtualJoystick* Stick() const { return stick_.Get(); }

  void AfterLateFrame(platform::World& world, const platform::Clock& clock) override;

 private:
  void Build(platform::World& world);

  platform::Ref<platform::SceneObject> canvas_;
  platform::Ref<platform::VirtualJoystick> stick_;
  bool rebuild_ = false;
};

}  // namespace app

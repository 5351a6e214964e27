/*
 * Reads the wanted stick mode once from the remote configuration, then keeps the stick on screen
 * in step with that wish. AfterLateFrame removes the canvas when the stick is no longer wanted or
 * a rebuild was asked for, and then builds one if it should be shown and none is alive. The same
 * test brings the stick back after a scene load.
 */
#include "app/devtools/JoystickTryout.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiCanvas.h"

namespace app {

namespace {

// Above every canvas of the game.
constexpr int kSortOrder = 1000;

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

JoystickTryout::JoystickTryout(platform::World& world) {
  const auto* remote = world.FindService<platform::RemoteConfig>();
  const std::optional<std::string> asked =
      remote != nullptr ? remote->GetText(kRemoteKey) : std::nullopt;
  if (!asked.has_value()) {
    return;
  }
  const std::string mode = Lowered(*asked);
  if (mode == "fixed" || mode == "floating" || mode == "dynamic") {
    wanted = true;
    settings.mode = mode == "fixed"      ? platform::JoystickMode::Fixed
                    : mode == "floating" ? platform::JoystickMode::Floating
                                         : platform::JoystickMode::Dynamic;
    return;
  }
  platform::LogWarning("{} \"{}\" is none of fixed, floating, dynamic: no joystick to try",
                       kRemoteKey, *asked);
}

void JoystickTryout::AfterLateFrame(platform::World& world, const platform::Clock& /*clock*/) {
  const auto* console = world.FindService<platform::DebugConsole>();
  const bool shown = wanted && console != nullptr && console->IsStarted();
  if (platform::SceneObject* canvas = canvas_.Get(); canvas != nullptr && (!shown || rebuild_)) {
    // Both references are emptied with the canvas, so on a rebuild the test below finds none alive
    // and builds the new stick in the same frame.
    world.DestroyNow(*canvas);
    canvas_.Reset();
    stick_.Reset();
  }
  // Cleared even when no canvas was up, because a later Build reads the current settings anyway.
  rebuild_ = false;
  if (shown && !canvas_.IsAlive()) {
    Build(world);
  }
}

void JoystickTryout::Build(platform::World& world) {
  platform::SceneObject& root = world.CreateObject("Joystick Try-out");
  platform::UiCanvas::AddTo(root, {.sortOrder = kSortOrder});
  platform::SceneObject& area = world.CreateObject("Stick", &root);
  // The lower part of the screen, clear of the HUD's top row.
  area.AddComponent<platform::ScreenRect>(platform::RectLayout{
      .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 0.4f}, .sizeDelta = {0.0f, 0.0f}});
  stick_ = platform::VirtualJoystick::AddTo(area, settings);
  canvas_ = root;
}

}  // namespace app

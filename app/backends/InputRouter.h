#pragma once

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "app/backends/BackendListener.h"
#include "app/backends/PointerOverlay.h"
#include "app/backends/ScreenSpace.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// Hands the window's events on: pointer and touches to the game's input (on its screen), the
// pointer to the console first while it is over it, and the program's keys to `onKey`.
class InputRouter final : public BackendListener {
 public:
  InputRouter(std::shared_ptr<platform::ScriptedInputBackend> input, const ScreenSpace& screen,
              std::function<void(ProgramKey)> onKey);

  // What takes the pointer first (the console), once there is one; null for none.
  void SetOverlay(PointerOverlay* overlay) { overlay_ = overlay; }
  // Where the window's focus goes (true: away); nowhere by default.
  void SetAwayHandler(std::function<void(bool)> onAway) { onAway_ = std::move(onAway); }

  void PointerMoved(platform::Vec2 position) override;
  void PointerButton(int button, bool down, platform::Vec2 position) override;
  void Scrolled(float amount) override;
  void TouchBegan(std::int64_t finger, platform::Vec2 position) override;
  void TouchMoved(std::int64_t finger, platform::Vec2 position) override;
  void TouchEnded(std::int64_t finger, platform::Vec2 position) override;
  void KeyPressed(ProgramKey key) override;
  void AwayChanged(bool away) override;

 private:
  std::shared_ptr<platform::ScriptedInputBackend> input_;
  const ScreenSpace& screen_;
  std::function<void(ProgramKey)> onKey_;
  std::function<void(bool)> onAway_;
  PointerOverlay* overlay_ = nullptr;
  // Buttons whose press the game saw, so it sees their release too.
  std::array<bool, 3> gameHolds_{};
};

}  // namespace app

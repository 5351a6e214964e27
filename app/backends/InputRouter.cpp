/*
 * Turns window events into game input, converting positions through ScreenSpace. The overlay, if
 * set, hears pointer events first and can keep presses and scrolling from the game; movement
 * reaches both, and touches go straight to the game.
 */
#include "app/backends/InputRouter.h"

namespace app {

InputRouter::InputRouter(std::shared_ptr<platform::ScriptedInputBackend> input,
                         const ScreenSpace& screen, std::function<void(ProgramKey)> onKey)
    : input_(std::move(input)), screen_(screen), onKey_(std::move(onKey)) {}

void InputRouter::PointerMoved(platform::Vec2 position) {
  if (overlay_ != nullptr) {
    overlay_->PointerMoved(position);
  }
  input_->MovePointer(screen_.ToScreen(position));
}

void InputRouter::PointerButton(int button, bool down, platform::Vec2 position) {
  // Also guards the index into gameHolds_, which has three slots.
  if (button < 0 || button >= static_cast<int>(gameHolds_.size())) {
    return;
  }
  const auto slot = static_cast<std::size_t>(button);
  if (overlay_ != nullptr) {
    // The overlay gets the position before the button, so WantsPointer below can answer for the
    // place of this press.
    overlay_->PointerMoved(position);
    overlay_->PointerButton(button, down);
  }
  const auto pointerButton = static_cast<platform::PointerButton>(button);
  if (down) {
    if (overlay_ != nullptr && overlay_->WantsPointer()) {
      return;
    }
    gameHolds_[slot] = true;
    input_->MovePointer(screen_.ToScreen(position));
    // A release follows its press, not the pointer: a drag begun in the game and let go over the
    // overlay still ends in the game, while a press the overlay kept sends no stray release.
    input_->PressButton(pointerButton);
  } else if (gameHolds_[slot]) {
    gameHolds_[slot] = false;
    input_->MovePointer(screen_.ToScreen(position));
    input_->ReleaseButton(pointerButton);
  }
}

void InputRouter::Scrolled(float amount) {
  if (overlay_ != nullptr) {
    overlay_->Scrolled(amount);
    if (overlay_->WantsPointer()) {
      return;
    }
  }
  input_->Scroll({0.0f, amount});
}

void InputRouter::TouchBegan(std::int64_t finger, platform::Vec2 position) {
  input_->PressFinger(finger, screen_.ToScreen(position));
}

void InputRouter::TouchMoved(std::int64_t finger, platform::Vec2 position) {
  input_->MoveFinger(finger, screen_.ToScreen(position));
}

void InputRouter::TouchEnded(std::int64_t finger, platform::Vec2 position) {
  input_->LiftFinger(finger, screen_.ToScreen(position));
}

void InputRouter::KeyPressed(ProgramKey key) {
  onKey_(key);
}

void InputRouter::AwayChanged(bool away) {
  if (onAway_) {
    onAway_(away);
  }
}

}  // namespace app

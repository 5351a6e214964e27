#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/InputBackend.h"

namespace platform {

// A backend that hands over what was pushed into it: tests script a frame's input and step the
// world; a program that pumps its window events on the main thread can feed it the same way.
class ScriptedInputBackend : public InputBackend {
 public:
  ScriptedInputBackend() { queued_.reserve(32); }

  void Push(const InputEvent& event) { queued_.push_back(event); }
  void PressFinger(std::int64_t touchId, Vec2 position);
  void MoveFinger(std::int64_t touchId, Vec2 position);
  void LiftFinger(std::int64_t touchId, Vec2 position);
  // Touches and lifts within one frame.
  void Tap(std::int64_t touchId, Vec2 position);
  void MovePointer(Vec2 position);
  void PressButton(PointerButton button);
  void ReleaseButton(PointerButton button);
  void Scroll(Vec2 amount);

  void TakeEvents(std::vector<InputEvent>& events) override;

 private:
  std::vector<InputEvent> queued_;
};

}  // namespace platform

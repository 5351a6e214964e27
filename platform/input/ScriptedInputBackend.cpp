/*
 * Queues input events in the order of the calls and hands the whole queue over at the next
 * TakeEvents.
 */
#include "platform/input/ScriptedInputBackend.h"

namespace platform {

void ScriptedInputBackend::PressFinger(std::int64_t touchId, Vec2 position) {
  Push(InputEvent::FingerDown(touchId, position));
}

void ScriptedInputBackend::MoveFinger(std::int64_t touchId, Vec2 position) {
  Push(InputEvent::FingerMove(touchId, position));
}

void ScriptedInputBackend::LiftFinger(std::int64_t touchId, Vec2 position) {
  Push(InputEvent::FingerUp(touchId, position));
}

void ScriptedInputBackend::Tap(std::int64_t touchId, Vec2 position) {
  // With no TakeEvents between the two, both events reach the input system in one frame, as a
  // finger with wentDown and wentUp both set.
  PressFinger(touchId, position);
  LiftFinger(touchId, position);
}

void ScriptedInputBackend::MovePointer(Vec2 position) {
  Push(InputEvent::PointerMove(position));
}

void ScriptedInputBackend::PressButton(PointerButton button) {
  Push(InputEvent::ButtonDown(button));
}

void ScriptedInputBackend::ReleaseButton(PointerButton button) {
  Push(InputEvent::ButtonUp(button));
}

void ScriptedInputBackend::Scroll(Vec2 amount) {
  Push(InputEvent::Scroll(amount));
}

void ScriptedInputBackend::TakeEvents(std::vector<InputEvent>& events) {
  events.insert(events.end(), queued_.begin(), queued_.end());
  // Emptied so that no event is delivered twice; the vector keeps its capacity for the next frame.
  queued_.clear();
}

}  // namespace platform

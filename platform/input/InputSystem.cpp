/*
 * Turns a frame's backend events into a list of fingers and a pointer state, then tells listeners
 * about the fingers. DeliverInput clears what belonged to the last frame, applies the events in
 * order, works out the movements and only then raises fingerUpdate, so a listener sees the state
 * after the whole frame's events. A left-button drag can go through the same touch methods under
 * kPointerTouchId. fingers_ must stay sorted by index, as FreeIndex and the delivery order rely on
 * it.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace platform {

InputSystem::InputSystem(std::shared_ptr<InputBackend> backend, InputSettings inputSettings)
    : settings(inputSettings), backend_(std::move(backend)) {
  events_.reserve(64);
  fingers_.reserve(16);
}

const Finger* InputSystem::FindFinger(int index) const {
  for (const Finger& finger : fingers_) {
    if (finger.index == index) {
      return &finger;
    }
  }
  return nullptr;
}

void InputSystem::DeliverInput(World& /*world*/) {
  BeginFrame();
  // BeginFrame has run even without a backend, so lifted fingers still leave and movements fall to
  // zero.
  if (backend_ != nullptr) {
    events_.clear();
    backend_->TakeEvents(events_);
    for (const InputEvent& event : events_) {
      Apply(event);
    }
  }
  for (Finger& finger : fingers_) {
    // Taken once after all events, so several moves add up: 100 to 110 to 125 gives 25.
    finger.screenDelta = finger.screenPosition - finger.lastScreenPosition;
  }
  pointer_.delta = pointer_.position - pointerAtFrameStart_;
  // By index, and the gate read per finger: a listener may switch touch input off.
  for (std::size_t i = 0; i < fingers_.size() && IsTouchInputRunning(); ++i) {
    fingerUpdate.Invoke(fingers_[i]);
  }
}

void InputSystem::BeginFrame() {
  // A lifted finger stays for the rest of its last frame so that readers can see wentUp; removing
  // it here frees its index.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.wentUp; });
  for (Finger& finger : fingers_) {
    finger.lastScreenPosition = finger.screenPosition;
    finger.wentDown = false;
  }
  pointer_.pressed = {};
  pointer_.released = {};
  pointer_.scroll = Vec2(0.0f);
  pointerAtFrameStart_ = pointer_.position;
}

void InputSystem::Apply(const InputEvent& event) {
  // Read before the event changes held: a repeated press must not start a second drag, and a
  // release must know that the button was down.
  const bool leftHeld = pointer_.IsHeld(PointerButton::Left);
  switch (event.kind) {
    case InputEventKind::FingerDown:
      TouchDown(event.touchId, event.position);
      break;
    case InputEventKind::FingerMove:
      TouchMove(event.touchId, event.position);
      break;
    case InputEventKind::FingerUp:
      TouchUp(event.touchId, event.position);
      break;
    case InputEventKind::PointerMove:
      pointer_.position = event.position;
      if (settings.pointerDragIsFinger && leftHeld) {
        TouchMove(kPointerTouchId, event.position);
      }
      break;
    case InputEventKind::ButtonDown:
      pointer_.held[PointerState::Slot(event.button)] = true;
      pointer_.pressed[PointerState::Slot(event.button)] = true;
      if (settings.pointerDragIsFinger && event.button == PointerButton::Left && !leftHeld) {
        TouchDown(kPointerTouchId, pointer_.position);
      }
      break;
    case InputEventKind::ButtonUp:
      pointer_.held[PointerState::Slot(event.button)] = false;
      pointer_.released[PointerState::Slot(event.button)] = true;
      // The setting is not asked here, so a drag begun before it was switched off still lifts.
      // Without such a finger TouchUp does nothing.
      if (event.button == PointerButton::Left && leftHeld) {
        TouchUp(kPointerTouchId, pointer_.position);
      }
      break;
    case InputEventKind::Scroll:
      pointer_.scroll += event.scroll;
      break;
  }
}

void InputSystem::TouchDown(std::int64_t touchId, Vec2 position) {
  if (Finger* finger = FindTouch(touchId)) {
    finger->screenPosition = position;  // a repeated down: the finger was already there
    return;
  }
  Finger finger;
  finger.index = FreeIndex();
  finger.touchId = touchId;
  finger.screenPosition = position;
  finger.lastScreenPosition = position;
  finger.startScreenPosition = position;
  finger.wentDown = true;
  // Goes in before the first higher index: with 0 and 2 on the screen, a new 1 lands between them.
  const auto at = std::find_if(fingers_.begin(), fingers_.end(),
                               [&](const Finger& other) { return other.index > finger.index; });
  fingers_.insert(at, finger);
}

void InputSystem::TouchMove(std::int64_t touchId, Vec2 position) {
  if (Finger* finger = FindTouch(touchId)) {
    finger->screenPosition = position;
    return;
  }
  TouchDown(touchId, position);  // its down was missed (it touched before the window had focus)
}

void InputSystem::TouchUp(std::int64_t touchId, Vec2 position) {
  if (Finger* finger = FindTouch(touchId)) {
    finger->screenPosition = position;
    finger->wentUp = true;
  }
}

Finger* InputSystem::FindTouch(std::int64_t touchId) {
  for (Finger& finger : fingers_) {
    // Lifted fingers are passed over, so a touch id used again in the same frame makes a new
    // finger. It gets another index, since the old one holds its own until the next BeginFrame.
    if (finger.touchId == touchId && !finger.wentUp) {
      return &finger;
    }
  }
  return nullptr;
}

int InputSystem::FreeIndex() const {
  // fingers_ is sorted by index, so the first gap is the lowest free index.
  int index = 0;
  // Indexes 0, 1 and 3 give 2; an empty list gives 0.
  for (const Finger& finger : fingers_) {
    if (finger.index != index) {
      break;
    }
    ++index;
  }
  return index;
}

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/input/PointerState.h"
#include "platform/math/Math.h"

namespace platform {

enum class InputEventKind : std::uint8_t {
  FingerDown,
  FingerMove,
  FingerUp,
  PointerMove,
  ButtonDown,
  ButtonUp,
  Scroll,
};

// One thing that happened at the screen, as a backend reports it. Positions are pixels from
// the bottom-left corner of the screen, +y up (a window system's top-left rows are flipped by
// the backend).
struct InputEvent {
  InputEventKind kind = InputEventKind::PointerMove;
  std::int64_t touchId = 0;                    // finger events
  PointerButton button = PointerButton::Left;  // button events
  Vec2 position{0.0f};                         // finger and pointer-move events
  Vec2 scroll{0.0f};                           // scroll events

  static InputEvent FingerDown(std::int64_t touchId, Vec2 position) {
    return {InputEventKind::FingerDown, touchId, PointerButton::Left, position, Vec2(0.0f)};
  }
  static InputEvent FingerMove(std::int64_t touchId, Vec2 position) {
    return {InputEventKind::FingerMove, touchId, PointerButton::Left, position, Vec2(0.0f)};
  }
  static InputEvent FingerUp(std::int64_t touchId, Vec2 position) {
    return {InputEventKind::FingerUp, touchId, PointerButton::Left, position, Vec2(0.0f)};
  }
  static InputEvent PointerMove(Vec2 position) {
    return {InputEventKind::PointerMove, 0, PointerButton::Left, position, Vec2(0.0f)};
  }
  static InputEvent ButtonDown(PointerButton button) {
    return {InputEventKind::ButtonDown, 0, button, Vec2(0.0f), Vec2(0.0f)};
  }
  static InputEvent ButtonUp(PointerButton button) {
    return {InputEventKind::ButtonUp, 0, button, Vec2(0.0f), Vec2(0.0f)};
  }
  static InputEvent Scroll(Vec2 amount) {
    return {InputEventKind::Scroll, 0, PointerButton::Left, Vec2(0.0f), amount};
  }
};

}  // namespace platform

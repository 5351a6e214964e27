#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

enum class PointerButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

inline constexpr std::size_t kPointerButtonCount = 3;

// The mouse (or other pointer) as of this frame, for debug controls. Screen points are pixels
// from the bottom-left corner of the screen, +y up.
struct PointerState {
  Vec2 position{0.0f};
  Vec2 delta{0.0f};   // since the previous frame
  Vec2 scroll{0.0f};  // wheel movement during this frame; +y turns away from the user
  std::array<bool, kPointerButtonCount> held{};
  std::array<bool, kPointerButtonCount> pressed{};   // went down during this frame
  std::array<bool, kPointerButtonCount> released{};  // went up during this frame

  // A press and a release in one frame show as both WentDown and WentUp, and not held.
  bool IsHeld(PointerButton button) const { return held[Slot(button)]; }
  bool WentDown(PointerButton button) const { return pressed[Slot(button)]; }
  bool WentUp(PointerButton button) const { return released[Slot(button)]; }

  static std::size_t Slot(PointerButton button) { return static_cast<std::size_t>(button); }
};

}  // namespace platform

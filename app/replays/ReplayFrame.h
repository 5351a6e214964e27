#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/common/PixelSize.h"
#include "app/common/ProgramCommand.h"
#include "platform/input/InputEvent.h"

namespace app {

// A run of frames as a replay keeps them: what the program gave the game before each frame
// (the commands, a changed window) and the input the game took during it. Idle frames (no
// commands, no input, the same window and frame time) are one entry repeated.
struct ReplayFrame {
  std::uint64_t repeat = 1;
  // Real seconds the frame ran for: the fixed step of --headless, the clock of the window.
  float frameTime = 0.0f;
  // The window in points, when it differs from the previous frame's (always in the first).
  std::optional<PixelSize> window;
  std::vector<ProgramCommand> commands;
  std::vector<platform::InputEvent> events;

  bool IsIdle() const { return !window.has_value() && commands.empty() && events.empty(); }
};

}  // namespace app

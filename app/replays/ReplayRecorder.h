#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/common/PixelSize.h"
#include "app/common/ProgramCommand.h"
#include "app/replays/ReplayFrame.h"
#include "platform/input/InputBackend.h"

namespace app {

// The game's input backend while a run is recorded: hands on what the live backend (the bot's
// script, the window's fingers and pointer) gives, and keeps it with each frame's time, window
// and commands. Consecutive idle frames of one frame time become one entry.
class ReplayRecorder final : public platform::InputBackend {
 public:
  explicit ReplayRecorder(std::shared_ptr<platform::InputBackend> live) : live_(std::move(live)) {}

  // Before each frame: what the program gives the game for it.
  void BeginFrame(float frameTime, PixelSize window, std::vector<ProgramCommand> commands);
  void TakeEvents(std::vector<platform::InputEvent>& events) override;

  // Every frame begun so far.
  const std::vector<ReplayFrame>& Frames();

 private:
  void Commit();

  std::shared_ptr<platform::InputBackend> live_;
  std::vector<ReplayFrame> frames_;
  std::optional<ReplayFrame> open_;
  std::optional<PixelSize> lastWindow_;
};

}  // namespace app

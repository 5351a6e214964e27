#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/replays/ReplayFile.h"
#include "platform/input/InputBackend.h"

namespace app {

// The game's input backend while a replay plays: each frame gets the input recorded for it.
// What the live backend brings (the bot's script, the window's pointer) is taken and dropped,
// so nothing but the recording steers the game and nothing piles up.
class ReplayPlayer final : public platform::InputBackend {
 public:
  ReplayPlayer(std::shared_ptr<const ReplayFile> replay,
               std::shared_ptr<platform::InputBackend> live);

  // Moves on to the next recorded frame and returns it; null once every frame has been played.
  const ReplayFrame* NextFrame();
  void TakeEvents(std::vector<platform::InputEvent>& events) override;

  bool PlayedAll() const { return played_ == replay_->FrameCount(); }

 private:
  std::shared_ptr<const ReplayFile> replay_;
  std::shared_ptr<platform::InputBackend> live_;
  std::vector<platform::InputEvent> dropped_;
  // The entry being played, and how many of its repeats have been.
  std::size_t entry_ = 0;
  std::uint64_t repeatsPlayed_ = 0;
  std::uint64_t played_ = 0;
  const ReplayFrame* current_ = nullptr;
  bool delivered_ = false;
};

}  // namespace app

#pragma once

#include <filesystem>

#include "app/backends/HeadlessBackend.h"
#include "app/bots/BotOptions.h"
#include "app/bots/PatternBot.h"
#include "app/session/GameSession.h"
#include "platform/core/World.h"

namespace app::testing {

// The headless program's game on `dataFolder`, with the shipped levels and a bot sweeping from
// side to side: what a player's run does to the save, frame by frame, in this process.
class SteeredGame {
 public:
  explicit SteeredGame(const std::filesystem::path& dataFolder);

  platform::World& World() { return session_.World(); }
  // One frame at 60 Hz, with the bot's input before it and its look after.
  void Frame();
  // Frames until the level manager has started the first level (a few at most); whether it has.
  bool StartLevel();

 private:
  SessionOptions options_;
  HeadlessBackend backend_;
  GameSession session_;
  PatternBot bot_;
};

}  // namespace app::testing

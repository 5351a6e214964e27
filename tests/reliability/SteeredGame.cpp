/*
 * Sets up a headless session with a sine-steering bot on it and steps the two together. The
 * members are built in declaration order, so the backend exists before the haptics that use it,
 * and the session before the bot.
 */
#include "SteeredGame.h"

#include "app/backends/RumbleHaptics.h"
#include "foundation/CORE.h"
#include "main/LevelManager.h"

namespace app::testing {

namespace {

SessionOptions HeadlessOn(const std::filesystem::path& dataFolder) {
  SessionOptions options;
  options.dataFolder = dataFolder;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  return options;
}

// Null counts as not started, so this may be asked before the manager exists.
bool LevelStarted() {
  using Korvane::Main::CORE;
  return CORE::LEVELMANAGER && CORE::LEVELMANAGER->HasStarted();
}

}  // namespace

SteeredGame::SteeredGame(const std::filesystem::path& dataFolder)
    : options_(HeadlessOn(dataFolder)),
      session_(options_, {.haptics = std::make_shared<RumbleHaptics>(backend_)}),
      bot_(session_.World(), *session_.Input(), BotOptions::Steer::Sine, nullptr) {
  session_.World().Log().SetEcho(false);
}

void SteeredGame::Frame() {
  bot_.BeforeFrame();
  session_.RunFrame(1.0f / 60.0f);
  bot_.AfterFrame();
}

bool SteeredGame::StartLevel() {
  // The check comes before each frame, so a level already started costs none.
  for (int i = 0; i < 10 && !LevelStarted(); ++i) {
    Frame();
  }
  return LevelStarted();
}

}  // namespace app::testing

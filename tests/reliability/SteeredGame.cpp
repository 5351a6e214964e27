/*
 * Plays the game headless with a bot at the controls, in fixed steps of 1/60 second per Frame().
 */
#include "SteeredGame.h"

#include "foundation/CORE.h"
#include "main/LevelManager.h"

namespace app::testing {

namespace {

ProgramOptions HeadlessOn(const std::filesystem::path& dataFolder) {
  ProgramOptions options;
  options.mode = ProgramOptions::Mode::Headless;
  options.dataFolder = dataFolder;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  return options;
}

bool LevelStarted() {
  using Korvane::Main::CORE;
  // The level manager may not be set yet, so it is tested before it is asked.
  return CORE::LEVELMANAGER && CORE::LEVELMANAGER->HasStarted();
}

}  // namespace

// Members are built in the order the class declares them, so it must declare options_, then
// session_, then bot_, as each uses the one before.
SteeredGame::SteeredGame(const std::filesystem::path& dataFolder)
    : options_(HeadlessOn(dataFolder)),
      session_(options_,
               {.backend = backend_, .mixer = nullptr, .sounds = nullptr, .console = nullptr}),
      bot_(session_.World(), *session_.Input(), ProgramOptions::Steer::Sine, nullptr) {
  session_.World().Log().SetEcho(false);
}

void SteeredGame::Frame() {
  bot_.BeforeFrame();
  session_.RunFrame(1.0f / 60.0f);
  bot_.AfterFrame();
}

// Gives up after 10 frames and returns false.
bool SteeredGame::StartLevel() {
  for (int i = 0; i < 10 && !LevelStarted(); ++i) {
    Frame();
  }
  return LevelStarted();
}

}  // namespace app::testing

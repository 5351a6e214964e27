/*
 * Builds a running game from the options and the devices lent by the program. The constructor
 * fills the world with services, installs the game, sizes the screen and only then loads the boot
 * scene; each step relies on the ones before. Later window changes go through SetWindow alone.
 */
#include "app/GameSession.h"

#include "app/KnownRemoteKeys.h"
#include "app/MixerVolume.h"
#include "app/RumbleHaptics.h"
#include "app/SynthSoundOutput.h"
#include "content/Game.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/DataFolder.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LayeredRemoteConfig.h"
#include "platform/services/LoggingAudioVolume.h"
#include "platform/services/LoggingDebugConsole.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/StandInRewardedAds.h"
#include "platform/ui/UiSystem.h"

namespace app {

GameSession::GameSession(const ProgramOptions& options, const ProgramServices& services) {
  // The sink is added before anything else logs, so warnings from the setup below are counted. It
  // refers to counts_, so the session must stay where it was built.
  world_.Log().AddSink([&counts = counts_](platform::LogLevel level, std::string_view) {
    counts.warnings += level == platform::LogLevel::Warning ? 1 : 0;
    counts.errors += level == platform::LogLevel::Error ? 1 : 0;
  });
  world_.Log().SetLevel(options.debug ? platform::LogLevel::Debug : platform::LogLevel::Info);
  // What only the program can offer; the game's installer leaves these alone.
  world_.SetService(std::make_shared<platform::ScreenFlash>());
  // The sound output needs both the mixer and the sounds; with either missing no such service is
  // set here.
  if (services.mixer != nullptr && services.sounds != nullptr) {
    world_.SetService<platform::SoundOutput>(
        std::make_shared<SynthSoundOutput>(*services.sounds, *services.mixer));
  }

  const platform::DataFolder folder = platform::DataFolder::Locate(options.dataFolder);
  world_.Log().Info("assets: {}; saved data: {}", options.assetsFolder.string(),
                    folder.Path().string());
  Korvane::Content::GameOptions game;
  game.assetsFolder = options.assetsFolder;
  game.preferences = std::make_shared<platform::SqlitePreferenceStore>(folder);
  const std::filesystem::path remoteDefaults =
      game.assetsFolder / platform::LayeredRemoteConfig::kFileName;
  // Both files have the same name: one comes with the assets, the other lies in the data folder.
  // The command line's overrides are passed in beside them.
  game.remote = std::make_shared<platform::LayeredRemoteConfig>(
      remoteDefaults, folder.File(platform::LayeredRemoteConfig::kFileName),
      options.remoteOverrides);
  KnownRemoteKeys::Read(remoteDefaults).WarnAboutUnknown(options.remoteOverrides);
  game.analytics = std::make_shared<platform::JsonLinesAnalytics>(folder);
  game.haptics = std::make_shared<RumbleHaptics>(services.backend);
  if (services.mixer != nullptr) {
    game.volume = std::make_shared<MixerVolume>(*services.mixer);
  } else {
    game.volume = std::make_shared<platform::LoggingAudioVolume>();
  }
  if (services.console != nullptr) {
    game.console = services.console;
  } else {
    game.console = std::make_shared<platform::LoggingDebugConsole>();
  }
  game.random = std::make_shared<platform::SeededRandom>(
      options.seed.value_or(platform::SeededRandom::kDefaultSeed));
  // No ad network in this build: a panel of the scene stands in for the rewarded ads.
  game.ads = std::make_shared<platform::StandInRewardedAds>();
  // The game shares this backend with Input(), which is how a bot's fingers reach it.
  game.input = input_;
  // The screen is sized before the boot scene runs, so the first layout already fits it.
  game.loadBootScene = false;
  Korvane::Content::InstallGame(world_, game);
  // SetWindow passes the size only to services it finds, so it has to follow InstallGame.
  SetWindow({540, 960});
  world_.LoadSceneNow(Korvane::Content::kBootScene);
  if (options.debug) {
    game.console->Start();
  }
}

void GameSession::SetWindow(PixelSize points) {
  // An empty size, as a minimised window can report, keeps the last valid screen.
  if (points.IsEmpty()) {
    return;
  }
  screen_.SetWindow(points);
  const platform::Vec2 size = screen_.ScreenSize();
  // The size is passed on only when it differs, so a window change that leaves the game's screen
  // as it was causes no new layout.
  if (auto* director = world_.FindService<platform::CameraDirector>();
      director != nullptr && director->ScreenSize() != size) {
    director->SetScreenSize(size);
  }
  if (auto* ui = world_.FindService<platform::UiSystem>();
      ui != nullptr && ui->ScreenSize() != size) {
    ui->SetScreenSize(size);
  }
}

}  // namespace app

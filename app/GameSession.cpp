#include "app/GameSession.h"

#include "app/DemoScene.h"
#include "app/MixerVolume.h"
#include "app/RumbleHaptics.h"
#include "app/SynthSoundOutput.h"
#include "platform/input/InputSystem.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/LoggingAudioVolume.h"
#include "platform/services/LoggingDebugConsole.h"
#include "platform/services/SeededRandom.h"
#include "platform/ui/UiSystem.h"

namespace app {

GameSession::GameSession(const ProgramOptions& options, const ProgramServices& services) {
  world_.Log().SetLevel(options.debug ? platform::LogLevel::Debug : platform::LogLevel::Info);
  InstallEngine(services);
  world_.SetService<platform::RandomSource>(std::make_shared<platform::SeededRandom>(
      options.seed.value_or(platform::SeededRandom::kDefaultSeed)));
  DemoScene::Install(world_);
  world_.LoadSceneNow(0);
  if (options.debug) {
    world_.FindService<platform::DebugConsole>()->Start();
  }
}

void GameSession::InstallEngine(const ProgramServices& services) {
  world_.AddSystem<platform::InputSystem>(input_);
  world_.AddSystem<platform::UiSystem>(world_);
  world_.AddSystem<platform::CameraDirector>();
  world_.SetService(std::make_shared<platform::ScreenFlash>());
  world_.SetService<platform::Haptics>(std::make_shared<RumbleHaptics>(services.backend));
  if (services.mixer != nullptr && services.sounds != nullptr) {
    world_.SetService<platform::AudioVolume>(std::make_shared<MixerVolume>(*services.mixer));
    world_.SetService<platform::SoundOutput>(
        std::make_shared<SynthSoundOutput>(*services.sounds, *services.mixer));
  } else {
    world_.SetService<platform::AudioVolume>(std::make_shared<platform::LoggingAudioVolume>());
  }
  if (services.console != nullptr) {
    world_.SetService<platform::DebugConsole>(services.console);
  } else {
    world_.SetService<platform::DebugConsole>(std::make_shared<platform::LoggingDebugConsole>());
  }
  SetWindow({540, 960});
}

void GameSession::SetWindow(PixelSize points) {
  if (points.IsEmpty()) {
    return;
  }
  screen_.SetWindow(points);
  const platform::Vec2 size = screen_.ScreenSize();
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

/*
 * Builds a game that runs without a window and hands it over with its game scene active. The
 * constructor prepares a save held in memory, installs the game on its world, sets the screen
 * size, then loads the boot scene and runs frames until the game scene has replaced it. After
 * that, time advances only when the caller runs frames.
 */
#include "bench/game/HeadlessGame.h"

#include "app/backends/RumbleHaptics.h"
#include "app/backends/ScreenSpace.h"
#include "content/Game.h"
#include "main/PreferenceKeys.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/ScreenFlash.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SeededRandom.h"
#include "platform/ui/UiSystem.h"

namespace bench {

namespace {

std::shared_ptr<platform::MemoryPreferenceStore> FreshSave(int level) {
  auto save = std::make_shared<platform::MemoryPreferenceStore>();
  // The stored value counts from 0 while `level` counts from 1: level 3 is saved as 2.
  save->SetInt(Korvane::Main::PreferenceKeys::kLastLevel, level - 1);
  // Every player past the first level has finished the tutorial in it.
  if (level > 1) {
    save->SetInt(Korvane::Main::PreferenceKeys::kTutorialFinished, 1);
  }
  return save;
}

void FitScreen(platform::World& world) {
  const platform::Vec2 size = app::ScreenSpace{}.ScreenSize();
  if (auto* director = world.FindService<platform::CameraDirector>()) {
    director->SetScreenSize(size);
  }
  if (auto* ui = world.FindService<platform::UiSystem>()) {
    ui->SetScreenSize(size);
  }
}

}  // namespace

HeadlessGame::HeadlessGame(int level, std::uint64_t seed) {
  world_.Log().SetEcho(false);
  world_.Log().SetLevel(platform::LogLevel::Info);
  world_.SetService(std::make_shared<platform::ScreenFlash>());
  // The install is told not to load the boot scene, so that FitScreen can set the size before any
  // scene is built. The haptics use `backend_`, which is declared before `world_` and so is
  // destroyed after it.
  Korvane::Content::InstallGame(world_, {.assetsFolder = KORVANE_ASSETS_DIR,
                                         .preferences = FreshSave(level),
                                         .haptics = std::make_shared<app::RumbleHaptics>(backend_),
                                         .random = std::make_shared<platform::SeededRandom>(seed),
                                         .input = input_,
                                         .loadBootScene = false});
  FitScreen(world_);
  world_.LoadSceneNow(Korvane::Content::kBootScene);
  // The boot scene loads the game scene at the end of its first frame.
  while (world_.ActiveSceneIndex() != Korvane::Content::kGameScene) {
    world_.RunFrame(kFrame);
  }
}

}  // namespace bench

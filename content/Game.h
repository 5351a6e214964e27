#pragma once

#include <filesystem>
#include <memory>

#include "main/BuildIndex.h"
#include "platform/core/World.h"
#include "platform/input/InputBackend.h"
#include "platform/services/Analytics.h"
#include "platform/services/AudioVolume.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Haptics.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/RandomSource.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RewardedAds.h"

namespace Korvane::Content {

inline constexpr int kBootScene = 0;
using Main::kGameScene;

// What the program (or a test) brings to the game. A service left empty keeps the one the
// world already has, or gets the game's default: progress kept in memory, the built-in
// remote defaults, analytics kept in memory, and logging stand-ins for vibration, volume and
// the debug console.
struct GameOptions {
  // The folder of the game's data files (levels/, remote_config.json). The program finds it
  // beside itself or takes --assets-dir; tests give the source tree's.
  std::filesystem::path assetsFolder{};
  std::shared_ptr<platform::PreferenceStore> preferences{};
  std::shared_ptr<platform::RemoteConfig> remote{};
  std::shared_ptr<platform::Analytics> analytics{};
  std::shared_ptr<platform::Haptics> haptics{};
  std::shared_ptr<platform::AudioVolume> volume{};
  std::shared_ptr<platform::DebugConsole> console{};
  std::shared_ptr<platform::RandomSource> random{};
  std::shared_ptr<platform::RewardedAds> ads{};
  // Fingers and pointer; without one the game gets a scripted backend nobody feeds.
  std::shared_ptr<platform::InputBackend> input{};
  // Load the boot scene at once, which loads the game scene at the end of its first frame.
  bool loadBootScene = true;
};

// Everything the game needs in one call, on a world whose build list is still empty: the
// services, the engine systems (input, UI, tweens, cameras, physics with the game's layer rules,
// screen contacts, the object pool) unless the world has them, the level piece templates and
// the layouts of `assetsFolder`/levels in the resources, and the boot scene (index 0) and game
// scene (index 1) in the build list. A world that already has scenes
// is refused with an error; without an assets folder the game installs with no levels and an
// error.
void InstallGame(platform::World& world, const GameOptions& options = {});

}  // namespace Korvane::Content

/*
 * Fills an empty world with what the game runs on. Services go in first, then the systems, the
 * physics layer rules, the level resources and the two scenes. Loading the boot scene comes last,
 * because a scene may be built only when all it looks up is in place. What the world already has
 * is kept, except where the options bring their own service or input backend.
 */
#include "content/Game.h"

#include "content/BootScene.h"
#include "content/FinishArea.h"
#include "content/GameScene.h"
#include "content/Gates.h"
#include "content/Layers.h"
#include "content/LevelPieces.h"
#include "content/ProjectileTemplates.h"
#include "content/TrackPieces.h"
#include "content/WideTunnelTemplate.h"
#include "level_layout/LevelDataFile.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScreenContacts.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/CameraDirector.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/LoggingAudioVolume.h"
#include "platform/services/LoggingDebugConsole.h"
#include "platform/services/LoggingHaptics.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/MemoryRemoteConfig.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/UnavailableRewardedAds.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::Content {

namespace {

// The given service, else the world's own, else the default.
template <class Interface, class Default>
void Provide(platform::World& world, const std::shared_ptr<Interface>& given) {
  if (given) {
    world.SetService<Interface>(given);
  } else if (world.FindService<Interface>() == nullptr) {
    world.SetService<Interface>(std::make_shared<Default>());
  }
}

// A system the world already holds stays as it is and the arguments go unused, so a caller can put
// in its own before installing.
template <class System, class... Args>
void AddSystemOnce(platform::World& world, Args&&... args) {
  if (world.FindService<System>() == nullptr) {
    world.AddSystem<System>(std::forward<Args>(args)...);
  }
}

// Shots meet neither each other nor the runner (the runner's trigger is for the pieces it runs
// into); a burst capsule, on its way out, meets nothing at all.
void SetLayerRules(platform::PhysicsWorld& physics) {
  physics.SetLayersMeet(kProjectileLayer, kProjectileLayer, false);
  physics.SetLayersMeet(kProjectileLayer, kPlayerLayer, false);
  // The loop also passes the exploded layer's own number, so two burst capsules do not meet each
  // other either.
  for (int layer = 0; layer < platform::kLayerCount; ++layer) {
    physics.SetLayersMeet(kExplodedLayer, layer, false);
  }
}

}  // namespace

void InstallGame(platform::World& world, const GameOptions& options) {
  // Checked before anything is changed, so a refused world is left exactly as it was. The scenes
  // below also count on the empty list for their indexes.
  if (world.Scenes().Count() != 0) {
    world.Log().Error(
        "The game is installed on a world with an empty build list; this one "
        "holds {} scenes, so nothing was installed",
        world.Scenes().Count());
    return;
  }
  Provide<platform::PreferenceStore, platform::MemoryPreferenceStore>(world, options.preferences);
  Provide<platform::RemoteConfig, platform::MemoryRemoteConfig>(world, options.remote);
  Provide<platform::Analytics, platform::AnalyticsRecorder>(world, options.analytics);
  Provide<platform::Haptics, platform::LoggingHaptics>(world, options.haptics);
  Provide<platform::AudioVolume, platform::LoggingAudioVolume>(world, options.volume);
  Provide<platform::DebugConsole, platform::LoggingDebugConsole>(world, options.console);
  Provide<platform::RandomSource, platform::SeededRandom>(world, options.random);
  Provide<platform::RewardedAds, platform::UnavailableRewardedAds>(world, options.ads);

  if (auto* input = world.FindService<platform::InputSystem>()) {
    // An input system already in the world keeps its backend unless the options bring one; the
    // scripted default is only for a system made here.
    if (options.input) {
      input->SetBackend(options.input);
    }
  } else {
    world.AddSystem<platform::InputSystem>(
        options.input ? options.input : std::make_shared<platform::ScriptedInputBackend>());
  }
  AddSystemOnce<platform::UiSystem>(world, world);
  AddSystemOnce<platform::TweenEngine>(world);
  AddSystemOnce<platform::CameraDirector>(world);
  AddSystemOnce<platform::PhysicsWorld>(world);
  AddSystemOnce<platform::ScreenContacts>(world);
  AddSystemOnce<platform::ObjectPool>(world, world);
  // The pointer needs no check: the calls above have just made sure a physics world exists. One
  // the world brought itself gets the same rules.
  SetLayerRules(*world.FindService<platform::PhysicsWorld>());

  RegisterLevelPieces(world.Resources());
  RegisterTrackPieces(world.Resources());
  RegisterFinishArea(world.Resources());
  RegisterGates(world.Resources());
  RegisterWideTunnelTemplates(world.Resources());
  if (options.assetsFolder.empty()) {
    world.Log().Error("The game is installed without an assets folder, so it has no levels");
  } else {
    Tools::LevelEditor::AddLevelFolder(world.Resources(), options.assetsFolder / "levels",
                                       kLevelFolder);
  }

  // The order of the two Add calls sets the build indexes: Boot must come first to be 0, the
  // kBootScene loaded below, and Game follows as 1.
  world.Scenes().Add("Boot", BuildBootScene);
  // Made once: pools and the weapon know the templates by identity, in every load of the scene.
  const auto projectiles = std::make_shared<const ProjectileTemplates>(MakeProjectileTemplates());
  // The builder holds a share of the templates, so they live as long as the build list keeps it,
  // and the reference it hands on stays valid in every load.
  world.Scenes().Add(
      "Game", [projectiles](platform::World& scene) { BuildGameScene(scene, *projectiles); });
  if (options.loadBootScene) {
    world.LoadSceneNow(kBootScene);
  }
}

}  // namespace Korvane::Content

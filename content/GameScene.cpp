#include "content/GameScene.h"

#include "content/FeedbackRegistry.h"
#include "content/Hud.h"
#include "content/LevelPieces.h"
#include "foundation/Debugger.h"
#include "foundation/SDK.h"
#include "level_layout/LevelEditor.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::World;

// The designers' balancing tables.
void SetBalancing(Main::GameData& data) {
  data.weaponTargetXP = {10.0f, 18.0f, 28.0f, 40.0f, 55.0f, 75.0f};
  data.tunnelCollactableCapacity = {12.0f, 18.0f, 26.0f};
  data.tunnelCapacityBoost = {6, 12, 20};
  data.weaponsIcon = {"weapon_pistol",  "weapon_smg",   "weapon_rifle",
                      "weapon_minigun", "weapon_laser", "weapon_plasma"};
  data.cirlceIcon = {"circle_1", "circle_2", "circle_3"};
  data.finishGateColor = {
      {0.98f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.8f, 0.95f, 1.0f}, {0.95f, 0.35f, 0.45f, 1.0f}};
  data.finishBlockGiveMoneyAmaount = 10.0f;
}

void AddCamera(World& world) {
  SceneObject& camera = world.CreateObject("Main Camera");
  camera.transform.SetPosition({0.0f, 9.0f, -11.0f});
  camera.transform.SetEuler({28.0f, 0.0f, 0.0f});
  camera.AddComponent<platform::Camera>();
}

// The scenery the store-censored presentation shows instead of the usual one.
SceneObject& AddFakeEnvironment(World& world) {
  SceneObject& scenery = world.CreateObject("FakeEnvironment");
  SceneObject& ground = world.CreateObject("Ground", &scenery);
  ground.transform.SetLocalScale({40.0f, 1.0f, 400.0f});
  ground.AddComponent<platform::MeshRenderer>(platform::MeshKind::Plane)
      .SetSharedMaterials(
          {std::make_shared<platform::Material>("FakeGround", Color{0.45f, 0.7f, 0.4f, 1.0f})});
  return scenery;
}

}  // namespace

void BuildGameScene(World& world) {
  world.CreateObject("SDK").AddComponent<Main::SDK>();
  BuildFeedbackRegistry(world);
  const Hud hud = BuildHud(world);

  auto& data = world.CreateObject("GameData").AddComponent<Main::GameData>();
  SetBalancing(data);
  data.fakeEnv = AddFakeEnvironment(world);
  data.progressBarParent = hud.progressBar;
  data.upgradeBtn = hud.upgradeButtons;

  world.CreateObject("Debugger").AddComponent<Main::Debugger>();
  AddCamera(world);

  SceneObject& level = world.CreateObject("Level");
  auto& loader = world.CreateObject("LevelEditor").AddComponent<Tools::LevelEditor::LevelEditor>();
  loader.levelParent = level;

  auto& levels = world.CreateObject("LevelManager").AddComponent<Main::LevelManager>();
  levels.LevelListType = Main::LevelListTypes::SOFromFolder;
  levels.levelFolderPath = "LevelPrefabs";
  levels.SOFolderPath = std::string(kLevelFolder);
  levels.startIndexAfterLoop = 0;
  // The designers' tool counts the layouts and stores the counts with the scene.
  levels.GetLevelCount();
  // The earnings a bonus multiplies start when the run starts, after any shopping.
  levels.OnLevelStart.Listen(data, [&data] { data.SetInitials(); });

  WireHud(hud, data, levels);
}

}  // namespace Korvane::Content

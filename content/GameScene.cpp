#include "content/GameScene.h"

#include "content/AdStandInPanel.h"
#include "content/EarningsLabel.h"
#include "content/FeedbackRegistry.h"
#include "content/Hud.h"
#include "content/LevelPieces.h"
#include "content/PlayerTemplate.h"
#include "content/Shop.h"
#include "content/ShowEvent.h"
#include "content/SpinWheelPanel.h"
#include "content/TutorialHints.h"
#include "content/WeaponHud.h"
#include "content/WideTunnelTemplate.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/Debugger.h"
#include "foundation/SDK.h"
#include "level_layout/LevelEditor.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerControllerSM.h"
#include "tutorial/TutorialSM.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::SceneObject;
using platform::World;

// Shots alive at once: fire range over fire rate, at the best upgrades (2.5 s / 0.2 s), with
// a few to spare, so a steady run never grows its pool.
constexpr int kWarmProjectiles = 16;
// The bot's runs through every shipped level peak at 9 ring shots and 5 money texts at once.
constexpr int kWarmTunnelProjectiles = 12;
constexpr int kWarmDollarBlasts = 4;
constexpr int kWarmMoneyTexts = 8;
// A level set without some kind of piece (or the store-censored one, without weapon gates)
// still ends the tutorial, after this many levels won.
constexpr int kLevelsTutorialLasts = 8;

// The designers' balancing tables.
void SetBalancing(Main::GameData& data) {
  // Both a weapon gate's charge steps and the weapon's XP steps: a gate shot steadily climbs a
  // level every second or two, and a level's weapon gates take the weapon up a tier or two
  // early in the set, to the last tier (28 XP in one level) only at a high fire rate.
  data.weaponTargetXP = {3.0f, 5.0f, 8.0f, 12.0f, 16.0f};
  data.tunnelCollactableCapacity = {12.0f, 18.0f, 26.0f};
  data.weaponsIcon = WeaponIconSprites();
  SetWideTunnelTables(data);
  data.finishGateColor = {
      {0.98f, 0.8f, 0.2f, 1.0f}, {0.3f, 0.8f, 0.95f, 1.0f}, {0.95f, 0.35f, 0.45f, 1.0f}};
  // A capsule of row r pays this × (r + 1): bursting the first rows of a level pays about one
  // early upgrade once the wheel has multiplied it.
  data.finishBlockGiveMoneyAmaount = 15.0f;
}

// The scene's main camera; the runner's follow cameras place it.
void AddCamera(World& world) {
  SceneObject& camera = world.CreateObject("Main Camera");
  camera.transform.SetPosition({0.0f, 5.5f, -6.5f});
  camera.transform.SetEuler({24.0f, 0.0f, 0.0f});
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

// Sparks round the weapon when the rings come back after a wide tunnel.
platform::ParticleSystem& AddCircleSpark(World& world, SceneObject& runner) {
  SceneObject& spark = world.CreateObject("Circle Spark", &runner);
  spark.transform.SetLocalPosition({0.0f, 1.2f, 0.4f});
  return spark.AddComponent<platform::ParticleSystem>(
      platform::ParticleSettings{.duration = 0.4f,
                                 .playOnEnable = false,
                                 .bursts = {{.time = 0.0f, .count = 24}},
                                 .maxParticles = 24,
                                 .lifetimeMin = 0.3f,
                                 .lifetimeMax = 0.5f,
                                 .speedMin = 2.0f,
                                 .speedMax = 4.0f,
                                 .spreadDegrees = 180.0f,
                                 .emitRadius = 0.3f,
                                 .startSize = 0.18f,
                                 .startColor = {0.3f, 1.0f, 0.95f, 1.0f},
                                 .endColor = {0.3f, 1.0f, 0.95f, 0.0f}});
}

// The runner, with the level's parent and the HUD's weapon progression it reaches.
void AddPlayer(World& world, const ProjectileTemplates& projectiles, const Hud& hud,
               SceneObject& level) {
  const PlayerRig rig = BuildPlayer(world, projectiles);
  PlayerController::PlayerControllerSM& player = *rig.controller;
  player.levelParent = level;
  player.weaponGroupProgressCanvas = hud.weapon.group;
  player.imageCurrentWeapon = hud.weapon.imageCurrentWeapon;
  player.imageTargetWeapon = hud.weapon.imageTargetWeapon;
  player.imageWeaponProgressBar = hud.weapon.imageWeaponProgressBar;
  player.circleSparkPS = AddCircleSpark(world, *rig.runner);
}

void WarmUpPools(World& world, const ProjectileTemplates& projectiles) {
  auto* pool = world.FindService<platform::ObjectPool>();
  if (pool == nullptr) {
    world.Log().Error("The game scene needs an object pool; the weapon cannot fire");
    return;
  }
  pool->WarmUp(projectiles.projectile, kWarmProjectiles);
  pool->WarmUp(projectiles.tunnelProjectile, kWarmTunnelProjectiles);
  pool->WarmUp(projectiles.runnerCircleProjectile, kWarmTunnelProjectiles);
  pool->WarmUp(projectiles.dollarBlastParticle, kWarmDollarBlasts);
  pool->WarmUp(projectiles.text_Money, kWarmMoneyTexts);
}

// The pre-game screen's shop: a bought upgrade reaches the runner at once; the shop goes
// away when the run starts.
void AddShop(World& world, const Hud& hud, Main::LevelManager& levels) {
  const Shop shop = BuildShop(world, hud.upgradeButtons);
  for (Tools::UpgradeSystem::UpgradeButton* button : {&shop.fireRate, &shop.fireRange}) {
    button->OnUpgrade.Listen(*button, [] {
      if (PlayerController::PlayerControllerSM* player =
              PlayerController::PlayerControllerSM::instance.Get()) {
        player->GetUpgradeDatas();
      }
    });
  }
  SceneObject& group = hud.upgradeButtons;
  levels.OnLevelStart.Listen(group, [&group] { group.SetActive(false); });
}

// The end of a run: the Stop state shows the success panel, and its showing wins the level
// (so the level number advances and the analytics event goes out), finishes the tutorial once
// it has taught every hint (or the player has won enough levels for it not to matter), stops
// the jackpot coin and shows the earnings over the bonus wheel, whose claim or refusal
// saves the money and loads the next level.
void AddRunEnd(World& world, const Hud& hud, Main::GameData& data, Main::LevelManager& levels) {
  auto& earnings = hud.success.AddComponent<EarningsLabel>();
  earnings.text = hud.earningsText;
  const SpinWheelPanel wheel = BuildSpinWheelPanel(world, hud.success);
  wheel.claim.earnings = earnings;
  wheel.claim.earningsText = hud.earningsText;
  wheel.claim.to = *hud.earningsText.Owner().Parent()->FindChild("Coin");
  auto& shown = hud.success.AddComponent<ShowEvent>();
  shown.onShown.Listen(shown, [&levels, &data] {
    levels.FinishGame();
    const auto* store = data.GetWorld().FindService<platform::PreferenceStore>();
    if ((store != nullptr && TutorialHints::EveryHintSeen(*store, data.GetWorld().Log())) ||
        data.LastLevel() >= kLevelsTutorialLasts) {
      data.TutorialFinished(true);
    }
    if (FinishSlotMultiplier* finish = FinishSlotMultiplier::instance.Get()) {
      finish->TurnOffRotateObj();
    }
  });
}

}  // namespace

void BuildGameScene(World& world, const ProjectileTemplates& projectiles) {
  world.CreateObject("SDK").AddComponent<Main::SDK>();
  BuildFeedbackRegistry(world);
  const Hud hud = BuildHud(world);

  auto& data = world.CreateObject("GameData").AddComponent<Main::GameData>();
  SetBalancing(data);
  data.fakeEnv = AddFakeEnvironment(world);
  data.progressBarParent = hud.weapon.group;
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
  // After the last level the last five repeat: each mixes every piece the earlier ones taught,
  // their pay follows on from the last instead of dropping back to the first tunnel's, and with
  // five of them the bonus level (the last) still comes every fifth level.
  levels.startIndexAfterLoop = 10;
  // The designers' tool counts the layouts and stores the counts with the scene.
  levels.GetLevelCount();
  // The earnings a bonus multiplies start when the run starts, after any shopping.
  levels.OnLevelStart.Listen(data, [&data] { data.SetInitials(); });

  AddPlayer(world, projectiles, hud, level);
  hud.run.hints.tutorial = world.CreateObject("Tutorial").AddComponent<Tutorial::TutorialSM>();
  WarmUpPools(world, projectiles);

  WireHud(hud, data, levels);
  AddShop(world, hud, levels);
  AddRunEnd(world, hud, data, levels);
  BuildAdStandInPanel(world);
}

}  // namespace Korvane::Content

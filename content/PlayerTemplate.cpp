#include "content/PlayerTemplate.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/Layers.h"
#include "content/MeshParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/CharacterAnimator.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "run_states/Idle.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec3;
using platform::World;
using Shared = MeshParts::MaterialRef;

// --- designer values of a run
struct RunDef {
  // The track is 8 wide; the runner's box is 1 wide, so ±3 keeps it on the road.
  float swipeBound = 3.0f;
  // Screen pixels × frame time × this = units sideways: a drag across half a 1080-pixel
  // screen within a second at 60 frames moves about two lanes.
  float sensivity = 0.4f;
  float moveSpeed = 3.0f;
  // With the plain shot's 15 units per second a gate is first hit 15 units ahead.
  float fireRate = 0.5f;
  float fireRange = 1.0f;
  float power = 0.0f;
  // Degrees per pixel per second inside a wide tunnel: a screen's width is about one turn.
  float circularMoveSensivity = 20.0f;
  float tunnelOffset = -0.45f;
};
constexpr RunDef kRun{};

constexpr Vec3 kRunnerBox{1.0f, 2.0f, 1.0f};
constexpr Vec3 kGunPlace{0.0f, 1.2f, 0.2f};
// The models are drawn in weapon units; this makes them read on a phone at arm's length.
constexpr float kGunScale = 1.8f;
// The weapon rests turned round (its recoil rocks it about this pose), so a model's barrels
// point along its own -z, which is the track's +z.
constexpr Vec3 kWeaponRestEuler{0.0f, 180.0f, 0.0f};

// --- weapon tiers: each bigger, with more barrels and more menace, from teal to gold
struct WeaponDef {
  const char* name;
  Color color;
  Vec3 body;
  int barrels;
  float barrelLength;
  float barrelWidth;
  // Distance of the barrels from the axis: beyond the frame, so the camera behind sees them.
  float barrelSpread;
  bool scope;   // a sight on top
  bool drum;    // a drum magazine below
  bool spikes;  // red spikes along the frame's sides
};
constexpr std::array<WeaponDef, 5> kWeapons{{
    {"Weapon 0 Pistol",
     {0.15f, 0.8f, 0.7f, 1.0f},
     {0.22f, 0.26f, 0.45f},
     1,
     0.4f,
     0.12f,
     0.0f,
     false,
     false,
     false},
    {"Weapon 1 Twin",
     {0.25f, 0.55f, 1.0f, 1.0f},
     {0.26f, 0.26f, 0.6f},
     2,
     0.5f,
     0.11f,
     0.17f,
     true,
     false,
     false},
    {"Weapon 2 Rifle",
     {0.65f, 0.35f, 1.0f, 1.0f},
     {0.3f, 0.3f, 0.8f},
     3,
     0.6f,
     0.11f,
     0.2f,
     true,
     false,
     false},
    {"Weapon 3 Minigun",
     {1.0f, 0.42f, 0.12f, 1.0f},
     {0.34f, 0.34f, 0.85f},
     4,
     0.75f,
     0.12f,
     0.24f,
     false,
     true,
     false},
    {"Weapon 4 Cannon",
     {1.0f, 0.8f, 0.15f, 1.0f},
     {0.4f, 0.4f, 1.0f},
     6,
     0.85f,
     0.14f,
     0.3f,
     true,
     true,
     true},
}};
constexpr int kStackRings = 9;
constexpr float kStackRingSpacing = 0.09f;
constexpr float kStackRingDiameter = 0.32f;
// The power label: a dark badge just over the gun, tilted toward the camera above and behind,
// its number about a third of a unit high, so it reads without hiding the track ahead.
constexpr Vec3 kLabelEuler{28.0f, 180.0f, 0.0f};
constexpr float kLabelScale = 0.0028f;  // canvas units to weapon units
constexpr platform::Vec2 kLabelSize{150.0f, 86.0f};
constexpr float kLabelFont = 64.0f;
constexpr float kLabelRise = 0.28f;  // weapon units above the top of the body
constexpr Color kLabelBadge{0.08f, 0.1f, 0.16f, 0.78f};

constexpr Color kDarkMetal{0.18f, 0.2f, 0.24f, 1.0f};
constexpr Color kMenace{0.9f, 0.15f, 0.15f, 1.0f};
constexpr Color kPlainGun{0.55f, 0.57f, 0.62f, 1.0f};
constexpr Color kRingColor{0.3f, 1.0f, 0.95f, 1.0f};
constexpr Color kShirt{0.2f, 0.45f, 1.0f, 1.0f};
constexpr Color kTrousers{0.15f, 0.18f, 0.35f, 1.0f};
constexpr Color kSkin{1.0f, 0.78f, 0.6f, 1.0f};
constexpr Color kCap{0.95f, 0.3f, 0.5f, 1.0f};
constexpr Color kShoes{0.12f, 0.12f, 0.15f, 1.0f};
// The figure runs a little to the left of the runner's axis, so the gun, which must fire along
// the axis, is held at its right side in full view of the camera behind.
constexpr float kFigureX = -0.42f;
constexpr float kShadowRadius = 0.6f;

// --- cameras: behind and above, looking down the track
struct CameraDef {
  const char* name;
  Vec3 offset;
  Vec3 euler;
  Vec3 damping;
  float blendIn;
};
// The runner sits in the lower third, with the track ahead up to the horizon.
constexpr CameraDef kRunCamera{
    "Run Follow Camera", {0.0f, 5.5f, -6.5f}, {24.0f, 0.0f, 0.0f}, {0.05f, 0.15f, 0.2f}, 0.6f};
constexpr CameraDef kFinishCamera{
    "Finish Follow Camera", {0.0f, 9.0f, -11.0f}, {35.0f, 0.0f, 0.0f}, {0.1f, 0.3f, 0.3f}, 1.2f};
constexpr CameraDef kTunnelCamera{"Wide Tunnel Follow Camera",
                                  {0.0f, 2.0f, -7.0f},
                                  {10.0f, 0.0f, 0.0f},
                                  {0.1f, 0.1f, 0.1f},
                                  0.5f};

using MeshParts::Paint;

// A part of the runner's model (the runner's layer, which its children take).
SceneObject& AddMesh(World& world, std::string name, SceneObject& parent, MeshKind mesh,
                     const Shared& material, Vec3 position, Vec3 scale, Vec3 euler = Vec3(0.0f)) {
  return MeshParts::AddMesh(world, std::move(name), material, parent,
                            {.mesh = mesh, .position = position, .scale = scale, .euler = euler})
      .Owner();
}

SceneObject& AddEmpty(World& world, std::string name, SceneObject& parent, Vec3 position) {
  return MeshParts::AddObject(world, std::move(name), parent, position);
}

// WeaponModelChild::kLabelHolder: a world canvas, the badge, whose child 0 is the label that
// shows power + 1.
void AddPowerLabel(World& world, SceneObject& model, const WeaponDef& def) {
  SceneObject& holder = MeshParts::AddWorldCanvas(world, "Power Label", model,
                                                  {0.0f, def.body.y * 0.5f + kLabelRise, 0.0f},
                                                  kLabelSize, kLabelScale);
  holder.transform.SetLocalEuler(kLabelEuler);
  holder.AddComponent<platform::UiImage>("panel").color = kLabelBadge;
  SceneObject& text = world.CreateObject("Power", &holder);
  text.AddComponent<platform::ScreenRect>(platform::RectLayout{
      .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
  auto& label = text.AddComponent<platform::TextLabel>("1");
  label.fontSize = kLabelFont;
}

// What the higher tiers add: a sight, a drum magazine, red spikes and a red muzzle band.
void AddTierParts(World& world, SceneObject& body, const WeaponDef& def, const Shared& paint,
                  const Shared& metal) {
  const Vec3 size = def.body;
  if (def.scope) {
    AddMesh(world, "Scope", body, MeshKind::Cylinder, metal, {0.0f, size.y * 0.75f, 0.0f},
            {size.x * 0.45f, size.z * 0.5f, size.x * 0.45f}, {90.0f, 0.0f, 0.0f});
  }
  if (def.drum) {
    AddMesh(world, "Drum", body, MeshKind::Cylinder, paint, {0.0f, -size.y * 0.7f, -size.z * 0.2f},
            {size.y * 0.9f, size.x * 0.8f, size.y * 0.9f}, {0.0f, 0.0f, 90.0f});
  }
  if (def.spikes) {
    const Shared red = Paint("Weapon Spikes", kMenace);
    for (const float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < 3; ++i) {
        const float z = size.z * (static_cast<float>(i) - 1.0f) * 0.3f;
        AddMesh(world, "Spike", body, MeshKind::Box, red, {side * size.x * 0.55f, 0.0f, z},
                {0.09f, 0.09f, 0.09f}, {45.0f, 45.0f, 0.0f});
      }
    }
    AddMesh(world, "Muzzle Band", body, MeshKind::Ring, red,
            {0.0f, 0.0f, -(size.z * 0.5f + def.barrelLength * 0.9f)},
            Vec3(2.0f * def.barrelSpread + def.barrelWidth + 0.06f));
  }
}

// The model's children come in the order of WeaponModelChild: label holder, ring, body, muzzle,
// ring stack.
SceneObject& BuildWeapon(World& world, SceneObject& gun, const WeaponDef& def,
                         const Shared& ringMaterial, const Shared& metal,
                         std::vector<platform::Ref<SceneObject>>& stack) {
  const Shared paint = Paint(def.name, def.color);
  SceneObject& model = AddEmpty(world, def.name, gun, Vec3(0.0f));
  model.transform.SetLocalEuler(kWeaponRestEuler);
  AddPowerLabel(world, model, def);

  const float barrelsAt = -(def.body.z * 0.5f + def.barrelLength * 0.5f);
  const float ringWidth = 2.0f * def.barrelSpread + def.barrelWidth + 0.12f;
  AddMesh(world, "Ring", model, MeshKind::Ring, ringMaterial, {0.0f, 0.0f, barrelsAt},
          {ringWidth, ringWidth, ringWidth});

  SceneObject& body = AddEmpty(world, "Body", model, Vec3(0.0f));
  AddMesh(world, "Frame", body, MeshKind::Box, paint, Vec3(0.0f), def.body);
  AddMesh(world, "Grip", body, MeshKind::Box, metal,
          {0.0f, -def.body.y * 0.75f, def.body.z * 0.25f},
          {def.body.x * 0.5f, def.body.y * 0.8f, def.body.z * 0.25f}, {-15.0f, 0.0f, 0.0f});
  for (int i = 0; i < def.barrels; ++i) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(def.barrels);
    AddMesh(world, "Barrel " + std::to_string(i), body, MeshKind::Cylinder, metal,
            {def.barrelSpread * std::cos(angle), def.barrelSpread * std::sin(angle), barrelsAt},
            {def.barrelWidth, def.barrelLength, def.barrelWidth}, {90.0f, 0.0f, 0.0f});
  }

  AddTierParts(world, body, def, paint, metal);

  AddEmpty(world, "Muzzle", model, {0.0f, 0.0f, -(def.body.z * 0.5f + def.barrelLength)});

  // Beside the gun on the side away from the figure (the model is turned round, so its -x is
  // the runner's +x), a pile of flat rings: one per point of power, shown by the controller.
  SceneObject& rings =
      AddEmpty(world, "Rings", model, {-(def.body.x * 0.5f + 0.35f), -def.body.y * 0.5f, 0.0f});
  for (int i = 0; i < kStackRings; ++i) {
    SceneObject& ring =
        AddMesh(world, "Ring " + std::to_string(i), rings, MeshKind::Ring, ringMaterial,
                {0.0f, static_cast<float>(i) * kStackRingSpacing, 0.0f}, Vec3(kStackRingDiameter),
                {90.0f, 0.0f, 0.0f});
    ring.SetActive(false);
    stack.emplace_back(ring);
  }
  // The controller shows the current one; the reduced presentation shows none.
  model.SetActive(false);
  return model;
}

// The runner's figure, shown in every presentation: legs, shoes, body, head with a cap, the
// left arm swinging and the right reaching to the gun's grip.
void BuildFigure(World& world, SceneObject& runner) {
  SceneObject& figure = AddEmpty(world, "Figure", runner, {kFigureX, 0.0f, 0.0f});
  const Shared shirt = Paint("Shirt", kShirt);
  const Shared trousers = Paint("Trousers", kTrousers);
  const Shared skin = Paint("Skin", kSkin);
  const Shared cap = Paint("Cap", kCap);
  const Shared shoes = Paint("Shoes", kShoes);
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, side < 0.0f ? "Leg L" : "Leg R", figure, MeshKind::Box, trousers,
            {side * 0.13f, 0.42f, 0.0f}, {0.2f, 0.7f, 0.24f}, {side * 12.0f, 0.0f, 0.0f});
    AddMesh(world, side < 0.0f ? "Shoe L" : "Shoe R", figure, MeshKind::Box, shoes,
            {side * 0.13f, 0.07f, 0.06f + side * 0.08f}, {0.22f, 0.14f, 0.34f});
  }
  AddMesh(world, "Torso", figure, MeshKind::Capsule, shirt, {0.0f, 1.05f, 0.0f},
          {0.5f, 0.32f, 0.32f});
  AddMesh(world, "Arm L", figure, MeshKind::Box, shirt, {-0.32f, 1.02f, -0.05f},
          {0.14f, 0.55f, 0.16f}, {-20.0f, 0.0f, -8.0f});
  AddMesh(world, "Arm R", figure, MeshKind::Box, shirt, {0.3f, 1.12f, 0.18f}, {0.14f, 0.5f, 0.16f},
          {-70.0f, 0.0f, 20.0f});
  AddMesh(world, "Hand R", figure, MeshKind::Sphere, skin, {0.4f, 1.05f, 0.4f}, Vec3(0.15f));
  AddMesh(world, "Head", figure, MeshKind::Sphere, skin, {0.0f, 1.55f, 0.0f}, Vec3(0.36f));
  AddMesh(world, "Cap", figure, MeshKind::Sphere, cap, {0.0f, 1.62f, -0.02f},
          {0.38f, 0.26f, 0.38f});
  AddMesh(world, "Visor", figure, MeshKind::Box, cap, {0.0f, 1.64f, 0.2f}, {0.3f, 0.04f, 0.18f});
}

// The animator's own object, which only the reduced presentation shows: with no weapon models
// there, it holds a plain gray blaster where the weapon would be.
platform::CharacterAnimator& BuildCharacter(World& world, SceneObject& runner) {
  SceneObject& character = AddEmpty(world, "Character", runner, kGunPlace);
  const Shared plain = Paint("Plain Blaster", kPlainGun);
  const Shared dark = Paint("Plain Blaster Grip", kDarkMetal);
  AddMesh(world, "Blaster", character, MeshKind::Box, plain, {0.0f, 0.0f, 0.1f},
          {0.3f, 0.3f, 0.6f});
  AddMesh(world, "Blaster Barrel", character, MeshKind::Cylinder, dark, {0.0f, 0.03f, 0.55f},
          {0.14f, 0.3f, 0.14f}, {90.0f, 0.0f, 0.0f});
  AddMesh(world, "Blaster Grip", character, MeshKind::Box, dark, {0.0f, -0.22f, -0.05f},
          {0.14f, 0.3f, 0.16f}, {15.0f, 0.0f, 0.0f});
  return character.AddComponent<platform::CharacterAnimator>(platform::AnimationGraph{
      .states = {{.name = "Idle", .seconds = 1.0f},
                 {.name = "Run", .seconds = 0.6f},
                 {.name = "Dead", .seconds = 1.0f, .loops = false}},
      .transitions = {{.to = "Run", .trigger = "Run"}, {.to = "Dead", .trigger = "Dead"}}});
}

SceneObject& BuildCamera(World& world, const CameraDef& def, SceneObject* follow) {
  SceneObject& rig = world.CreateObject(def.name);
  rig.transform.SetEuler(def.euler);
  if (follow != nullptr) {
    rig.transform.SetPosition(follow->transform.Position() + def.offset);
  }
  auto& camera = rig.AddComponent<platform::FollowCamera>();
  camera.follow = follow;
  camera.followOffset = def.offset;
  camera.positionDamping = def.damping;
  camera.blendInSeconds = def.blendIn;
  return rig;
}

void SetRunValues(PlayerController::PlayerControllerSM& player) {
  player.minSwipeClamp = -kRun.swipeBound;
  player.maxSwipeClamp = kRun.swipeBound;
  player.initMinSwipeClamp = -kRun.swipeBound;
  player.initMaxSwipeClamp = kRun.swipeBound;
  player.sensivity = kRun.sensivity;
  player.moveSpeed = kRun.moveSpeed;
  player.power = kRun.power;
  player.fireRate = kRun.fireRate;
  player.fireRange = kRun.fireRange;
  player.circularMoveSensivity = kRun.circularMoveSensivity;
  player.offset = kRun.tunnelOffset;
  player.layerMask = platform::LayerBit(kTunnelWallLayer);
}

}  // namespace

PlayerRig BuildPlayer(World& world, const ProjectileTemplates& projectiles) {
  SceneObject& runner = world.CreateObject("Player");
  runner.tag = "Player";
  runner.SetLayer(kPlayerLayer);
  runner.AddComponent<platform::RigidBody>(
      platform::RigidBody::Def{.kinematic = true, .gravity = false});
  runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
      .center = {0.0f, kRunnerBox.y * 0.5f, 0.0f}, .size = kRunnerBox, .trigger = true});
  auto& touch = runner.AddComponent<platform::TouchInput>();
  auto& weapon = runner.AddComponent<WeaponController>();
  auto& player = runner.AddComponent<PlayerController::PlayerControllerSM>();
  player.firstState = [](PlayerController::PlayerControllerSM& controller) {
    return std::make_shared<PlayerController::Idle>(controller);
  };
  SetRunValues(player);

  MeshParts::AddShadow(runner, kShadowRadius);
  BuildFigure(world, runner);
  player.animator = BuildCharacter(world, runner);

  SceneObject& gun = AddEmpty(world, "Gun", runner, kGunPlace);
  gun.transform.SetLocalScale(Vec3(kGunScale));
  const Shared ringMaterial = Paint("Power Ring", kRingColor);
  const Shared metal = Paint("Gun Metal", kDarkMetal);
  std::array<std::vector<platform::Ref<SceneObject>>*, 5> stacks{
      &player.weapon_0_CircleStack, &player.weapon_1_CircleStack, &player.weapon_2_CircleStack,
      &player.weapon_3_CircleStack, &player.weapon_4_CircleStack};
  for (std::size_t level = 0; level < kWeapons.size(); ++level) {
    player.weapons.emplace_back(
        BuildWeapon(world, gun, kWeapons[level], ringMaterial, metal, *stacks[level]));
  }
  SceneObject& firstModel = *player.weapons.front();
  player.currentWeapon = firstModel;
  player.currentWeaponCircle =
      firstModel.transform.Child(PlayerController::WeaponModelChild::kRing).Owner();

  weapon.projectile = projectiles.projectile;
  weapon.projectileSpawnPoint =
      firstModel.transform.Child(PlayerController::WeaponModelChild::kMuzzle).Owner();
  weapon.currentGunGo = gun;
  player.weaponCO = weapon;
  player.runnerCircleProjectile = projectiles.runnerCircleProjectile;
  player.tunnelProjectile = projectiles.tunnelProjectile;
  player.dollarBlastParticle = projectiles.dollarBlastParticle;
  player.text_Money = projectiles.text_Money;

  SceneObject& runCamera = BuildCamera(world, kRunCamera, &runner);
  SceneObject& finishCamera = BuildCamera(world, kFinishCamera, &runner);
  SceneObject& tunnelCamera = BuildCamera(world, kTunnelCamera, nullptr);
  finishCamera.SetActive(false);
  tunnelCamera.SetActive(false);
  player.mainPlayerFollowCamera = runCamera;
  player.NarrowTunnelFollowCamera = finishCamera;
  player.wideTunnelFollowCamera = tunnelCamera;
  player.allCameras = {runCamera, finishCamera, tunnelCamera};

  return {.controller = player,
          .weapon = weapon,
          .touchInput = touch,
          .runner = runner,
          .mainCamera = runCamera,
          .finishCamera = finishCamera,
          .wideTunnelCamera = tunnelCamera};
}

}  // namespace Korvane::Content

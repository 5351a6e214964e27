#include "content/PlayerTemplate.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "content/FigureClips.h"
#include "content/FigureCues.h"
#include "content/FigurePose.h"
#include "content/GunShapes.h"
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
#include "run_states/PassedPieceHider.h"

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
// Held low at the figure's right hip, so that from the camera behind and above the gun stays in
// the lower part of the screen, under the track ahead.
constexpr Vec3 kGunPlace{0.0f, 0.82f, 0.3f};
// The models are drawn in gun units; this makes them read on a phone at arm's length while
// they stay small beside the figure (and under the track ahead on screen).
constexpr float kGunScale = 1.7f;
// Held at the hip, muzzle turned out to the right and tipped down a little: the camera behind
// sees the gun's side, its shape, rather than its back end. The shots fly straight down the
// track whichever way the gun points.
constexpr Vec3 kGunHold{14.0f, 32.0f, 0.0f};
// The weapon rests turned round (its recoil rocks it about this pose), so a model's barrels
// point along its own -z, which is the track's +z.
constexpr Vec3 kWeaponRestEuler{0.0f, 180.0f, 0.0f};

constexpr int kStackRings = 9;
constexpr float kStackRingSpacing = 0.07f;
constexpr float kStackRingDiameter = 0.24f;
// The power label: a dark badge just over the gun, tilted toward the camera above and behind,
// its number about a third of a unit high, so it reads without hiding the track ahead.
constexpr Vec3 kLabelEuler{28.0f, 180.0f, 0.0f};
constexpr float kLabelScale = 0.0028f;  // canvas units to weapon units
constexpr platform::Vec2 kLabelSize{150.0f, 86.0f};
constexpr float kLabelFont = 64.0f;
constexpr float kLabelRise = 0.2f;  // gun units above the top of the gun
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
// The figure's pivots, in figure units: legs hang from the hips, arms from the shoulders.
constexpr float kHipHeight = 0.77f;
constexpr float kLegLength = 0.7f;
constexpr float kShoulderRise = 0.53f;  // above the hips
constexpr float kArmLength = 0.52f;
// The gun arm reaches down and forward to the grip of a gun held at the hip, on the runner's
// axis (kGunPlace): the hand ends about there.
constexpr Vec3 kGunArmEuler{-32.0f, 0.0f, 14.0f};
constexpr float kShadowRadius = 0.6f;

// --- cameras: behind and above, looking down the track
struct CameraDef {
  const char* name;
  Vec3 offset;
  Vec3 euler;
  Vec3 damping;
  float blendIn;
  std::optional<float> fieldOfView = std::nullopt;
};
// The runner sits in the lower third, with the track ahead up to the horizon.
constexpr CameraDef kRunCamera{
    "Run Follow Camera", {0.0f, 5.5f, -6.5f}, {24.0f, 0.0f, 0.0f}, {0.05f, 0.15f, 0.2f}, 0.6f};
constexpr CameraDef kFinishCamera{
    "Finish Follow Camera", {0.0f, 9.0f, -11.0f}, {35.0f, 0.0f, 0.0f}, {0.1f, 0.3f, 0.3f}, 1.2f};
// Far enough back and wide enough to hold the runner at either end of its turn, high on the
// tube's side. It cuts in: a blend from the run camera, looking straight down the road, loses
// a runner that slides onto the axis from the road's edge and turns at once.
constexpr CameraDef kTunnelCamera{"Wide Tunnel Follow Camera",
                                  {0.0f, 2.0f, -8.0f},
                                  {10.0f, 0.0f, 0.0f},
                                  {0.1f, 0.1f, 0.1f},
                                  0.0f,
                                  78.0f};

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

// Where the shots leave, in the model's own units: level with the gun's muzzle, but on the
// runner's axis (the gun is turned out to the side), so that the shots fly down the same line
// whichever gun is held and however it is held.
Vec3 ShotsLeaveAt(const GunShape& shape) {
  const platform::Quat held =
      platform::RotationFromEuler(kGunHold) * platform::RotationFromEuler(kWeaponRestEuler);
  Vec3 offset = held * Vec3(0.0f, 0.0f, shape.muzzleZ) * kGunScale;
  offset.x = -kGunPlace.x;
  return glm::inverse(held) * (offset / kGunScale);
}

// WeaponModelChild::kLabelHolder: a world canvas, the badge, whose child 0 is the label that shows
// power + 1.
void AddPowerLabel(World& world, SceneObject& model, const GunShape& shape) {
  SceneObject& holder = MeshParts::AddWorldCanvas(
      world, "Power Label", model, {0.0f, shape.top + kLabelRise, 0.0f}, kLabelSize, kLabelScale);
  holder.transform.SetLocalEuler(kLabelEuler);
  holder.AddComponent<platform::UiImage>("panel").color = kLabelBadge;
  SceneObject& text = world.CreateObject("Power", &holder);
  text.AddComponent<platform::ScreenRect>(platform::RectLayout{
      .anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}});
  auto& label = text.AddComponent<platform::TextLabel>("1");
  label.fontSize = kLabelFont;
}

// The model's children come in the order of WeaponModelChild: label holder, ring, body, muzzle,
// ring stack.
SceneObject& BuildWeapon(World& world, SceneObject& gun, const GunShape& shape,
                         const Shared& ringMaterial, const Shared& metal,
                         std::vector<platform::Ref<SceneObject>>& stack) {
  const Shared paint = Paint(shape.name, shape.color);
  const Shared menace = Paint("Weapon Menace", kMenace);
  SceneObject& model = AddEmpty(world, shape.name, gun, Vec3(0.0f));
  model.transform.SetLocalEuler(kWeaponRestEuler);
  AddPowerLabel(world, model, shape);

  AddMesh(world, "Ring", model, MeshKind::Ring, ringMaterial, {0.0f, 0.0f, shape.ringZ},
          Vec3(shape.ringWidth));

  SceneObject& body = AddEmpty(world, "Body", model, Vec3(0.0f));
  for (const GunPart& part : shape.parts) {
    const Shared& finish = part.finish == GunPart::Finish::Paint   ? paint
                           : part.finish == GunPart::Finish::Metal ? metal
                                                                   : menace;
    AddMesh(world, part.name, body, part.mesh, finish, part.position, part.scale, part.euler);
  }

  AddEmpty(world, "Muzzle", model, ShotsLeaveAt(shape));

  // Beside the gun on the side away from the figure (the model is turned round, so its -x is
  // the runner's +x), a pile of flat rings: one per point of power, shown by the controller.
  SceneObject& rings = AddEmpty(world, "Rings", model, {-(shape.halfWidth + 0.2f), -0.1f, 0.0f});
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

// The runner's figure, shown in every presentation: legs and shoes on hip pivots, and on the
// body's pivot at the hips the torso, the head with a cap on a neck pivot, the left arm free to
// swing and the right reaching down to the gun's grip, each arm on a shoulder pivot. The
// figure's own animator poses the pivots (FigurePoser) from what the run does (FigureCues).
void BuildFigure(World& world, SceneObject& runner, PlayerController::PlayerControllerSM& player,
                 WeaponController& weapon) {
  SceneObject& figure = AddEmpty(world, "Figure", runner, {kFigureX, 0.0f, 0.0f});
  const Shared shirt = Paint("Shirt", kShirt);
  const Shared trousers = Paint("Trousers", kTrousers);
  const Shared skin = Paint("Skin", kSkin);
  const Shared cap = Paint("Cap", kCap);
  const Shared shoes = Paint("Shoes", kShoes);
  std::array<SceneObject*, 2> hips{};
  for (const float side : {-1.0f, 1.0f}) {
    const bool left = side < 0.0f;
    SceneObject& hip =
        AddEmpty(world, left ? "Hip L" : "Hip R", figure, {side * 0.13f, kHipHeight, 0.0f});
    AddMesh(world, left ? "Leg L" : "Leg R", hip, MeshKind::Box, trousers,
            {0.0f, -kLegLength * 0.5f, 0.0f}, {0.2f, kLegLength, 0.24f});
    AddMesh(world, left ? "Shoe L" : "Shoe R", hip, MeshKind::Box, shoes,
            {0.0f, -kLegLength, 0.06f}, {0.22f, 0.14f, 0.34f});
    hips[left ? 0 : 1] = &hip;
  }
  SceneObject& body = AddEmpty(world, "Body", figure, {0.0f, kHipHeight, 0.0f});
  AddMesh(world, "Torso", body, MeshKind::Capsule, shirt, {0.0f, 0.28f, 0.0f},
          {0.5f, 0.32f, 0.32f});
  SceneObject& leftShoulder = AddEmpty(world, "Shoulder L", body, {-0.32f, kShoulderRise, 0.0f});
  leftShoulder.transform.SetLocalEuler({-10.0f, 0.0f, -8.0f});
  AddMesh(world, "Arm L", leftShoulder, MeshKind::Box, shirt, {0.0f, -kArmLength * 0.5f, 0.0f},
          {0.14f, kArmLength, 0.16f});
  AddMesh(world, "Hand L", leftShoulder, MeshKind::Sphere, skin, {0.0f, -kArmLength, 0.0f},
          Vec3(0.13f));
  SceneObject& rightShoulder = AddEmpty(world, "Shoulder R", body, {0.3f, kShoulderRise, 0.0f});
  rightShoulder.transform.SetLocalEuler(kGunArmEuler);
  AddMesh(world, "Arm R", rightShoulder, MeshKind::Box, shirt, {0.0f, -kArmLength * 0.5f, 0.0f},
          {0.14f, kArmLength, 0.16f});
  AddMesh(world, "Hand R", rightShoulder, MeshKind::Sphere, skin, {0.0f, -kArmLength, 0.0f},
          Vec3(0.15f));
  SceneObject& neck = AddEmpty(world, "Neck", body, {0.0f, 0.68f, 0.0f});
  AddMesh(world, "Head", neck, MeshKind::Sphere, skin, {0.0f, 0.1f, 0.0f}, Vec3(0.36f));
  AddMesh(world, "Cap", neck, MeshKind::Sphere, cap, {0.0f, 0.17f, -0.02f}, {0.38f, 0.26f, 0.38f});
  AddMesh(world, "Visor", neck, MeshKind::Box, cap, {0.0f, 0.19f, 0.2f}, {0.3f, 0.04f, 0.18f});

  auto& clips = figure.AddComponent<platform::CharacterAnimator>(FigureClips::Graph());
  auto& poser = figure.AddComponent<FigurePoser>();
  poser.animator = clips;
  poser.body = body;
  poser.head = neck;
  poser.leftArm = leftShoulder;
  poser.rightArm = rightShoulder;
  poser.leftLeg = *hips[0];
  poser.rightLeg = *hips[1];
  auto& cues = figure.AddComponent<FigureCues>();
  cues.player = player;
  cues.weapon = weapon;
  cues.animator = clips;
  cues.strideSpeed = kRun.moveSpeed;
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
  camera.fieldOfView = def.fieldOfView;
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
  runner.AddComponent<PlayerController::PassedPieceHider>();

  MeshParts::AddShadow(runner, kShadowRadius);
  BuildFigure(world, runner, player, weapon);
  player.animator = BuildCharacter(world, runner);

  SceneObject& gun = AddEmpty(world, "Gun", runner, kGunPlace);
  gun.transform.SetLocalScale(Vec3(kGunScale));
  gun.transform.SetLocalEuler(kGunHold);
  const Shared ringMaterial = Paint("Power Ring", kRingColor);
  const Shared metal = Paint("Gun Metal", kDarkMetal);
  std::array<std::vector<platform::Ref<SceneObject>>*, 5> stacks{
      &player.weapon_0_CircleStack, &player.weapon_1_CircleStack, &player.weapon_2_CircleStack,
      &player.weapon_3_CircleStack, &player.weapon_4_CircleStack};
  for (std::size_t level = 0; level < GunShapes().size(); ++level) {
    player.weapons.emplace_back(
        BuildWeapon(world, gun, GunShapes()[level], ringMaterial, metal, *stacks[level]));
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

#include "content/FinishArea.h"

#include <memory>
#include <vector>

#include "content/Layers.h"
#include "content/MeshParts.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/FinishSlotMultiplier.h"
#include "economy/RotationLoop.h"
#include "level_objects/Money.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"

namespace Korvane::Content {

static_assert(FinishCapsule::kExplodedLayer == kExplodedLayer,
              "burst capsules go to the layer that meets nothing");

namespace {

using MeshParts::MaterialRef;
using MeshParts::Paint;
using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec3;
using platform::World;

constexpr float kTrackWidth = 8.0f;
constexpr float kAreaLength = 44.0f;
constexpr int kCapsulesPerRow = 4;
constexpr float kCapsuleSpacing = 2.0f;
// The capsule's trigger: what projectiles and the runner meet.
constexpr Vec3 kCapsuleTriggerCenter{0.0f, 0.7f, 0.0f};
constexpr Vec3 kCapsuleTriggerSize{1.8f, 1.4f, 1.5f};
// A pill lying across the track on a dark cradle.
constexpr float kBodyLength = 1.7f;
constexpr float kBodyDiameter = 1.05f;
constexpr float kBodyHeight = 0.78f;
constexpr float kCapsuleShadow = 1.0f;
// Small and low over its capsule, so it hides little of the next row's numbers.
constexpr float kCoinDiameter = 0.42f;
constexpr float kCoinRise = 0.27f;
// On the body's face toward the camera, so even 9963 fits across it.
constexpr float kHitPointLineHeight = 0.7f;
constexpr float kFarEnd = 43.0f;
// Move puts the marker's local y here when a run beats the best row; it rests there too.
constexpr float kMarkerRestY = -0.46f;

// Rows rise in value from a sky blue to a deep violet; the chosen capsule of each row
// takes GameData's gold instead.
const std::vector<Color> kRowColors = {{0.24f, 0.64f, 0.9f, 1.0f},  {0.22f, 0.56f, 0.9f, 1.0f},
                                       {0.24f, 0.48f, 0.9f, 1.0f},  {0.3f, 0.42f, 0.9f, 1.0f},
                                       {0.38f, 0.37f, 0.88f, 1.0f}, {0.48f, 0.32f, 0.86f, 1.0f},
                                       {0.58f, 0.28f, 0.84f, 1.0f}, {0.68f, 0.25f, 0.8f, 1.0f},
                                       {0.78f, 0.24f, 0.72f, 1.0f}, {0.46f, 0.14f, 0.68f, 1.0f}};

struct Looks {
  MaterialRef body = Paint("CapsuleBody", kRowColors.front());
  MaterialRef base = Paint("CapsuleBase", Color{0.22f, 0.24f, 0.3f, 1.0f});
  MaterialRef gold = Paint("Gold", Color{0.98f, 0.78f, 0.16f, 1.0f});
  MaterialRef darkGold = Paint("DarkGold", Color{0.85f, 0.6f, 0.1f, 1.0f});
  MaterialRef floor = Paint("FinishFloor", Color{0.5f, 0.53f, 0.58f, 1.0f});
  MaterialRef white = Paint("White", Color::White());
  MaterialRef black = Paint("Black", Color{0.12f, 0.12f, 0.14f, 1.0f});
  MaterialRef flag = Paint("BestFlag", Color{0.3f, 0.8f, 0.4f, 1.0f});
  MaterialRef pole = Paint("Pole", Color{0.9f, 0.9f, 0.92f, 1.0f});
  MaterialRef target = Paint("Target", Color{0.98f, 0.5f, 0.15f, 1.0f});
};

using MeshParts::AddMesh;
using MeshParts::Disc;

FinishCapsule& BuildCapsule(World& world, const Looks& looks, SceneObject& row, float x) {
  SceneObject& capsule = world.CreateObject("Capsule", &row);
  capsule.SetLayer(kTrackLayer);
  capsule.transform.SetLocalPosition({x, 0.0f, 0.0f});
  auto& collider = capsule.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
      .center = kCapsuleTriggerCenter, .size = kCapsuleTriggerSize, .trigger = true});
  MeshParts::AddShadow(capsule, kCapsuleShadow);

  // The platform rests at scale 1 (the shake puts it back there), so the shapes carry the size.
  // The body comes first: the row's colour and the chosen capsule's gold go to the first mesh.
  SceneObject& visual = MeshParts::AddObject(world, "Platform", capsule);
  AddMesh(world, "Body", looks.body, visual,
          {.mesh = MeshKind::Capsule,
           .position = {0.0f, kBodyHeight, 0.0f},
           .scale = {kBodyDiameter, kBodyLength * 0.5f, kBodyDiameter},
           .euler = {0.0f, 0.0f, 90.0f}});
  AddMesh(world, "Base", looks.base, visual,
          {.position = {0.0f, 0.1f, 0.0f}, .scale = {1.8f, 0.2f, 1.3f}});
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Cradle", looks.base, visual,
            {.position = {side * 0.5f, 0.28f, 0.0f}, .scale = {0.22f, 0.2f, 0.9f}});
  }

  SceneObject& money = MeshParts::AddObject(
      world, "Money", capsule, {0.0f, kBodyHeight + kBodyDiameter * 0.5f + kCoinRise, 0.0f});
  money.AddComponent<Money>();
  AddMesh(world, "Coin", looks.gold, money, Disc(Vec3(0.0f), kCoinDiameter, 0.08f));
  AddMesh(world, "Inlay", looks.darkGold, money,
          Disc({0.0f, 0.0f, -0.045f}, kCoinDiameter * 0.6f, 0.01f));

  // Just in front of the body's nearest point, so the number is never cut by its curve.
  platform::WorldText& text = MeshParts::AddWorldText(
      world, "HitPoints", capsule, {0.0f, kBodyHeight, -kBodyDiameter * 0.5f - 0.04f}, "",
      kHitPointLineHeight, Color::White());

  auto& component = capsule.AddComponent<FinishCapsule>();
  component.myCollider = collider;
  component.platformObject = visual;
  component.money = money;
  component.hpText = text;
  return component;
}

SceneObject& BuildRow(World& world, const Looks& looks) {
  SceneObject& row = world.CreateObject("FinishRow");
  auto& slot = row.AddComponent<FinishSlot>();
  for (int i = 0; i < kCapsulesPerRow; ++i) {
    const float x = (static_cast<float>(i) - (kCapsulesPerRow - 1) / 2.0f) * kCapsuleSpacing;
    slot.slotList.emplace_back(BuildCapsule(world, looks, row, x));
  }
  return row;
}

// Crosses the track at the area's origin: the runner's trigger meets it as "Finish".
void BuildFinishLine(World& world, const Looks& looks, SceneObject& area) {
  SceneObject& line = MeshParts::AddObject(world, "FinishLine", area);
  line.tag = "Finish";
  line.SetLayer(kTrackLayer);
  line.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
      .center = {0.0f, 1.5f, 0.0f}, .size = {kTrackWidth, 3.0f, 0.5f}, .trigger = true});
  constexpr int kTiles = 16;
  constexpr float kTile = kTrackWidth / kTiles;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kTiles; ++i) {
      const bool white = (i + row) % 2 == 0;
      AddMesh(world, "Tile", white ? looks.white : looks.black, line,
              {.position = {(static_cast<float>(i) + 0.5f) * kTile - kTrackWidth / 2.0f, 0.02f,
                            (static_cast<float>(row) - 0.5f) * kTile},
               .scale = {kTile, 0.02f, kTile}});
    }
  }
}

// The high-score marker: a "BEST" flag beside the track, moved to where a better run ends.
SceneObject& BuildBestFlag(World& world, const Looks& looks, SceneObject& area) {
  SceneObject& marker = MeshParts::AddObject(
      world, "BestFlag", area,
      {-kTrackWidth / 2.0f - 0.6f, kMarkerRestY, FinishSlotMultiplier::Row(0).localZ});
  constexpr float kGround = -kMarkerRestY;
  AddMesh(world, "Pole", looks.pole, marker,
          {.mesh = MeshKind::Cylinder,
           .position = {0.0f, kGround + 1.3f, 0.0f},
           .scale = {0.12f, 2.6f, 0.12f}});
  AddMesh(world, "Banner", looks.flag, marker,
          {.position = {0.72f, kGround + 2.2f, 0.0f}, .scale = {1.3f, 0.65f, 0.06f}});
  MeshParts::AddWorldText(world, "Label", marker, {0.72f, kGround + 2.2f, -0.05f}, "BEST", 0.45f,
                          Color::White());
  return marker;
}

// The jackpot at the far end: a shooting target on a post.
SceneObject& BuildTarget(World& world, const Looks& looks, SceneObject& area) {
  SceneObject& target = MeshParts::AddObject(world, "Target", area, {0.0f, 0.0f, kFarEnd});
  AddMesh(world, "Post", looks.pole, target,
          {.position = {0.0f, 1.1f, 0.0f}, .scale = {0.3f, 2.2f, 0.3f}});
  constexpr float kBoardY = 3.3f;
  AddMesh(world, "Board", looks.white, target, Disc({0.0f, kBoardY, 0.0f}, 2.6f, 0.1f));
  float depth = -0.06f;
  for (const float diameter : {2.3f, 1.6f, 0.9f}) {
    AddMesh(world, "Ring", looks.target, target,
            {.mesh = MeshKind::Ring,
             .position = {0.0f, kBoardY, depth},
             .scale = {diameter, diameter, 1.0f}});
    depth -= 0.01f;
  }
  AddMesh(world, "Bullseye", looks.target, target, Disc({0.0f, kBoardY, -0.06f}, 0.35f, 0.02f));
  return target;
}

// A gold coin turning above the target: the prize that almost no run reaches.
SceneObject& BuildJackpotCoin(World& world, const Looks& looks, SceneObject& area) {
  SceneObject& coin = MeshParts::AddObject(world, "JackpotCoin", area, {0.0f, 5.6f, kFarEnd});
  AddMesh(world, "Face", looks.gold, coin, Disc(Vec3(0.0f), 1.5f, 0.16f));
  AddMesh(world, "InlayFront", looks.darkGold, coin, Disc({0.0f, 0.0f, -0.085f}, 1.0f, 0.01f));
  AddMesh(world, "InlayBack", looks.darkGold, coin, Disc({0.0f, 0.0f, 0.085f}, 1.0f, 0.01f));
  auto& spin = coin.AddComponent<RotationLoop>();
  spin.turn = {0.0f, 360.0f, 0.0f};
  spin.secondsPerTurn = 2.5f;
  return coin;
}

}  // namespace

platform::TemplateRef MakeFinishRowTemplate() {
  auto looks = std::make_shared<const Looks>();
  return platform::MakeTemplate(
      "FinishRow", [looks](World& world) -> SceneObject& { return BuildRow(world, *looks); });
}

platform::TemplateRef MakeFinishAreaTemplate() {
  auto looks = std::make_shared<const Looks>();
  platform::TemplateRef row = MakeFinishRowTemplate();
  return platform::MakeTemplate("FinishArea", [looks, row](World& world) -> SceneObject& {
    SceneObject& area = world.CreateObject("FinishArea");
    AddMesh(world, "Floor", looks->floor, area,
            {.position = {0.0f, -0.09f, kAreaLength / 2.0f},
             .scale = {kTrackWidth, 0.2f, kAreaLength}});
    BuildFinishLine(world, *looks, area);
    auto& builder = area.AddComponent<FinishSlotMultiplier>();
    builder.finishSlotParentPrefab = row;
    builder.highScoreTable = BuildBestFlag(world, *looks, area);
    builder.targetTR = BuildTarget(world, *looks, area);
    builder.rotateObj = BuildJackpotCoin(world, *looks, area);
    builder.rowColors = kRowColors;
    return area;
  });
}

void RegisterFinishArea(platform::ResourceStore& resources) {
  resources.Add(std::string(kFinishAreaPath), MakeFinishAreaTemplate());
}

}  // namespace Korvane::Content

#include "content/WideTunnelTemplate.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "content/Layers.h"
#include "content/MeshParts.h"
#include "content/ScreenParts.h"
#include "level_objects/CollectableController.h"
#include "level_objects/CollectableParts.h"
#include "level_objects/GroundController.h"
#include "level_objects/WideTunnel.h"
#include "level_objects/XpObject.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"

namespace Korvane::Content {

namespace {

using MeshParts::AddMesh;
using MeshParts::AddObject;
using MeshParts::MaterialRef;
using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// --- the tube, in world units once grown (the body grows to 5, its frame is 0.2 of it)
constexpr float kFrameScale = 0.2f;
constexpr float kStartScale = 3.5f;  // 0.7 of the grown size before the runner enters
constexpr float kInnerRadius = 3.2f;
constexpr float kWallThickness = 0.2f;
// The axis stands so that the tube's outside touches the track.
constexpr float kAxisHeight = kInnerRadius + kWallThickness;
constexpr int kSegments = 6;
constexpr float kSegmentLength = 2.5f;  // what the runner's state pushes the level by per segment
constexpr int kPanels = 16;
// Where entry moves the body: starting there, the grown tube only slides up to the mouth.
constexpr float kBodyPlace = 2.0f;
constexpr float kSlide = 0.754f;
constexpr float kMouthLength = kBodyPlace + kSlide;
constexpr float kRimWidth = 0.35f;
// The runner's ground ray holds its feet at (wall distance) / 2.4 + 0.45 from the axis; walls
// for that ray stand this far out, so its feet are on the inner wall.
constexpr float kRayWallDistance = (kInnerRadius - 0.45f) * 2.4f;
// The runner steers 0 .. 240 degrees; from 120, the bottom, that is ±120 either way.
constexpr float kPivotStart = 120.0f;

// --- collectable groups: turned over and scaled, so a ground segment whose ray meets nothing
// settles on the wall below (its local y 5 is the inner radius) and the rings stand at the
// height of the runner's gun.
constexpr float kGroupScale = kInnerRadius / 5.0f;
constexpr float kGunRadius = 2.0f;
constexpr int kGroupCollectables = 3;
constexpr float kCollectableSpread = 1.1f;
constexpr int kStackPieces = 4;
constexpr float kPieceSpacing = 0.35f;
constexpr float kPieceDiameter = 0.9f;
constexpr float kPivotCopyZ = -kSegmentLength * 0.5f;

// --- the finish gate: entry scales it to 3 × the tunnel's width and height (the mouth's 7) and
// its length, so its parts are drawn at a 21st of their size.
constexpr float kGateScale = 3.0f * 2.0f * (kAxisHeight + kRimWidth * 0.5f);
constexpr float kGateDiameter = 2.0f * kInnerRadius - 0.4f;
constexpr float kGateDepth = 0.02f;
constexpr float kCanvasUnit = 0.01f;  // world units per canvas unit once grown
constexpr Vec2 kCanvasSize{420.0f, 110.0f};
constexpr float kCanvasHeight = 1.7f;

// --- the approach: the trigger spans the road the runner can steer across (the swipe bounds
// ±3 and half the runner's width), so a runner at either edge goes in by the mouth and never
// into the tube's wall beside it; the mouth's sill and posts show the way in. The piece counter
// hangs in the mouth below the axis (above it, the HUD's bar covers it on the approach), small
// enough that it reads only as the tunnel comes near.
constexpr float kTriggerHalfWidth = 3.6f;
constexpr float kEntryHalfWidth = 3.1f;
constexpr float kEntryBar = 0.18f;
constexpr float kEntryPostHeight = 1.8f;
// Inside the rim's depth, so the tube's bounds (which size the finish gate) stay the same.
constexpr float kEntryZ = 0.0f;
constexpr float kCounterHeight = kAxisHeight - 0.6f;
constexpr float kCounterLine = 0.8f;
// Dark, to read against the light track seen through the tube and against its teal inside.
constexpr Color kCounterColor{0.05f, 0.16f, 0.22f, 1.0f};

// --- the circle door: its hoop on the grown tube's axis, once the tunnel has risen
constexpr float kRisenAxis = kAxisHeight + 0.83f;
// A thin hoop close to the wall: the camera inside looks through it, not at it.
constexpr float kDoorRadius = 2.75f;
constexpr float kDoorThickness = 0.22f;
constexpr float kDoorDepth = 0.3f;
constexpr int kDoorParts = 24;
constexpr float kDoorReach = 2.0f * kInnerRadius;

struct Colour {
  const char* name;
  Color ring;
  Color plate;
};
// By template index: "BLUE", "YELLOW", "ORANGE", "RED".
constexpr std::array<Colour, 4> kColours{{
    {"BLUE", {0.25f, 0.55f, 1.0f, 1.0f}, {0.15f, 0.3f, 0.65f, 1.0f}},
    {"YELLOW", {1.0f, 0.86f, 0.2f, 1.0f}, {0.7f, 0.55f, 0.1f, 1.0f}},
    {"ORANGE", {1.0f, 0.55f, 0.15f, 1.0f}, {0.7f, 0.32f, 0.08f, 1.0f}},
    {"RED", {0.95f, 0.25f, 0.28f, 1.0f}, {0.62f, 0.12f, 0.15f, 1.0f}},
}};

// Bright and flat: a teal tube that helps, a gold gate for the XP.
struct Palette {
  MaterialRef tube = Make("Tunnel", {0.2f, 0.74f, 0.84f, 1.0f});
  MaterialRef tubeLight = Make("TunnelLight", {0.46f, 0.88f, 0.95f, 1.0f});
  MaterialRef mouth = Make("TunnelMouth", {0.14f, 0.55f, 0.68f, 1.0f});
  MaterialRef rim = Make("TunnelRim", {0.95f, 0.98f, 1.0f, 1.0f});
  MaterialRef conveyor = Make("Conveyor", {0.3f, 0.32f, 0.38f, 1.0f});
  MaterialRef gate = Make("TunnelGate", {1.0f, 0.8f, 0.15f, 1.0f});
  MaterialRef door = Make("CircleDoor", {0.7f, 0.35f, 1.0f, 1.0f});
  MaterialRef doorLight = Make("CircleDoorLight", {0.88f, 0.7f, 1.0f, 1.0f});
  MaterialRef entry = Make("TunnelEntry", {0.25f, 0.85f, 0.4f, 1.0f});
  std::array<MaterialRef, 4> rings;
  std::array<MaterialRef, 4> plates;

  Palette() {
    for (std::size_t i = 0; i < kColours.size(); ++i) {
      rings[i] = Make(kColours[i].name, kColours[i].ring);
      plates[i] = Make(kColours[i].name, kColours[i].plate);
    }
  }
  static MaterialRef Make(std::string name, Color color) {
    return MeshParts::Paint(std::move(name), color);
  }
};

// Part k of the tube's ring of panels, from the bottom.
MeshParts::Shape RingPart(int k, float radius, float thickness, float zFrom, float zTo) {
  return MeshParts::ArcPart(k, kPanels, radius, thickness, zFrom, zTo);
}

// A length of tube about its object's z axis, from `zFrom` to `zTo`: wall panels to look at
// and, farther out on the tunnel wall layer, the walls the runner's ground ray finds.
void AddTube(World& world, SceneObject& parent, const MaterialRef& wall, const MaterialRef& stripe,
             float zFrom, float zTo) {
  for (int k = 0; k < kPanels; ++k) {
    const MaterialRef& paint = k % 2 == 0 ? wall : stripe;
    AddMesh(world, "Wall", paint, parent,
            RingPart(k, kInnerRadius + kWallThickness * 0.5f, kWallThickness, zFrom, zTo));
    const MeshParts::Shape ray =
        RingPart(k, kRayWallDistance + kWallThickness * 0.5f, kWallThickness, zFrom, zTo);
    SceneObject& collider = AddObject(world, "Ray Wall", parent, ray.position);
    collider.SetLayer(kTunnelWallLayer);
    collider.transform.SetLocalEuler(ray.euler);
    collider.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.size = ray.scale});
  }
}

// --- the collectable groups

SceneObject& BuildCollectable(World& world, SceneObject& group, const MaterialRef& paint,
                              int index) {
  const float x = kCollectableSpread * static_cast<float>(index - kGroupCollectables / 2);
  SceneObject& collectable = AddObject(world, "Collectable " + std::to_string(index), group,
                                       {x, kGunRadius / kGroupScale, 0.0f});
  const float depth = kPieceSpacing * static_cast<float>(kStackPieces);
  collectable.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.center = {0.0f, 0.0f, depth * 0.5f - kPieceSpacing * 0.5f},
                                 .size = {kPieceDiameter, kPieceDiameter, depth},
                                 .trigger = true});
  auto& parts = collectable.AddComponent<CollectableParts>();
  for (int i = 0; i < kStackPieces; ++i) {
    platform::MeshRenderer& piece =
        AddMesh(world, "Piece " + std::to_string(i), paint, collectable,
                {.mesh = MeshKind::Ring,
                 .position = {0.0f, 0.0f, kPieceSpacing * static_cast<float>(i)},
                 .scale = {kPieceDiameter, kPieceDiameter, 1.5f}});
    parts.collectablePartList.emplace_back(piece.Owner());
  }
  // Its start records each piece's place: room made now, with the level, not when the tunnel
  // first shows it.
  parts.position.reserve(parts.collectablePartList.size());
  collectable.SetActive(false);
  return collectable;
}

platform::TemplateRef MakeGroupTemplate(const Palette& p, std::size_t colour) {
  const MaterialRef ring = p.rings[colour];
  const MaterialRef plate = p.plates[colour];
  return platform::MakeTemplate(
      std::string("Collectables ") + kColours[colour].name,
      [ring, plate, colour](World& world) -> SceneObject& {
        SceneObject& group =
            world.CreateObject(std::string("Collectables ") + kColours[colour].name);
        group.transform.SetLocalEuler({0.0f, 0.0f, 180.0f});
        group.transform.SetLocalScale(Vec3(kGroupScale));
        auto& controller = group.AddComponent<CollectableController>();
        for (int i = 0; i < kGroupCollectables; ++i) {
          controller.collectables.emplace_back(BuildCollectable(world, group, ring, i));
        }
        SceneObject& ground = AddObject(world, "Ground", group, Vec3(0.0f));
        auto& settle = ground.AddComponent<GroundController>();
        // It finds nothing and turns over to the wall below.
        settle.layermask = 0;
        platform::MeshRenderer& tile =
            AddMesh(world, "Plate", plate, ground,
                    {.position = {0.0f, -0.08f, kPieceSpacing},
                     .scale = {kCollectableSpread * kGroupCollectables, 0.1f, 2.6f}});
        tile.SetEnabled(false);
        settle.mesh.emplace_back(tile);
        controller.groundController.emplace_back(settle);
        return group;
      });
}

platform::TemplateRef MakePivotTemplate() {
  // Named so that its copies are "Player-ParentPivot(Clone)"; the groups go under "Anchor".
  return platform::MakeTemplate("Player-ParentPivot", [](World& world) -> SceneObject& {
    SceneObject& pivot = world.CreateObject("Player-ParentPivot");
    pivot.transform.SetLocalPosition({0.0f, 0.0f, kPivotCopyZ});
    world.CreateObject("Anchor", &pivot);
    return pivot;
  });
}

platform::TemplateRef MakeSparkTemplate() {
  return platform::MakeTemplate("Tunnel Spark", [](World& world) -> SceneObject& {
    SceneObject& spark = world.CreateObject("Tunnel Spark");
    spark.AddComponent<platform::ParticleSystem>(
        platform::ParticleSettings{.duration = 0.3f,
                                   .playOnEnable = false,
                                   .bursts = {{.time = 0.0f, .count = 14}},
                                   .maxParticles = 30,
                                   .lifetimeMin = 0.4f,
                                   .lifetimeMax = 0.7f,
                                   .speedMin = 3.0f,
                                   .speedMax = 6.0f,
                                   .direction = {0.0f, 0.6f, -1.0f},
                                   .spreadDegrees = 55.0f,
                                   .emitRadius = 0.8f,
                                   .gravity = {0.0f, -6.0f, 0.0f},
                                   .startSize = 0.3f,
                                   .startColor = {0.55f, 0.95f, 1.0f, 1.0f},
                                   .endColor = {1.0f, 1.0f, 1.0f, 0.0f}});
    return spark;
  });
}

struct Templates {
  std::array<platform::TemplateRef, 4> groups;
  platform::TemplateRef pivot;
  platform::TemplateRef spark;
};

// --- the tunnel

// A piece's conveyor slot is a material the tunnel's rule reads, not a surface to see: it lives
// on a switched-off renderer of its own, a quad across the axis, flat along z, inside the tube's
// bounds.
void AddConveyorSlot(SceneObject& piece, const MaterialRef& wall, const Palette& p) {
  auto& conveyor = piece.AddComponent<platform::MeshRenderer>(MeshKind::Quad);
  conveyor.SetSharedMaterials({wall, p.conveyor});
  conveyor.SetEnabled(false);
}

// The first child, at the identity placement (layouts may leave out its placement).
SceneObject& BuildMouth(World& world, SceneObject& root, const Palette& p) {
  SceneObject& mouth = AddObject(world, "Mouth", root);
  SceneObject& axis = AddObject(world, "Axis", mouth, {0.0f, kAxisHeight, 0.0f});
  AddConveyorSlot(axis, p.mouth, p);
  AddTube(world, axis, p.mouth, p.mouth, 0.0f, kMouthLength);
  // The way in is only as wide as the tunnel's trigger and the runner: the rim's green sill and
  // two short green posts show it. Nothing crosses the mouth above the runner, where the camera
  // inside looks out.
  for (int k = 0; k < kPanels; ++k) {
    const MeshParts::Shape rim = RingPart(k, kAxisHeight, kRimWidth, -0.1f, 0.3f);
    const bool sill = std::abs(rim.position.x) < kEntryHalfWidth && rim.position.y < 0.0f;
    AddMesh(world, sill ? "Sill" : "Rim", sill ? p.entry : p.rim, axis, rim);
  }
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Entry Post", p.entry, mouth,
            {.position = {side * kEntryHalfWidth, kEntryPostHeight * 0.5f, kEntryZ},
             .scale = {kEntryBar, kEntryPostHeight, kEntryBar}});
  }
  return axis;
}

void BuildGate(World& world, SceneObject& root, WideTunnel& tunnel, const Palette& p) {
  using ScreenParts::At;
  SceneObject& gate = AddObject(world, "Finish Gate", root, {0.0f, kAxisHeight, kMouthLength});
  AddMesh(world, "Ring", p.gate, gate,
          {.mesh = MeshKind::Ring,
           .scale = {kGateDiameter / kGateScale, kGateDiameter / kGateScale, kGateDepth}});
  SceneObject& canvas =
      MeshParts::AddWorldCanvas(world, "XP", gate, {0.0f, kCanvasHeight / kGateScale, -0.01f},
                                kCanvasSize, kCanvasUnit / kGateScale);
  ScreenParts::AddImage(world, "Bar Back", canvas, At({0.5f, 0.5f}, {45.0f, 0.0f}, {300.0f, 44.0f}),
                        "bar", {0.1f, 0.16f, 0.22f, 0.85f});
  platform::UiImage& bar =
      ScreenParts::AddImage(world, "Bar", canvas, At({0.5f, 0.5f}, {45.0f, 0.0f}, {300.0f, 44.0f}),
                            "bar", {0.35f, 0.9f, 0.35f, 1.0f});
  bar.fillMethod = platform::FillMethod::Horizontal;
  bar.SetFillAmount(0.0f);
  tunnel.imageWeaponProgressBar = bar;
  platform::UiImage& icon = ScreenParts::AddImage(
      world, "Circle", canvas, At({0.5f, 0.5f}, {-150.0f, 0.0f}, {110.0f, 110.0f}), "circle_0",
      {0.3f, 1.0f, 0.95f, 1.0f});
  tunnel.currentCircleImage = icon;
  tunnel.currentLevelText =
      ScreenParts::AddLabel(world, "Level", icon.Owner(), ScreenParts::Stretched(), "+0", 56.0f,
                            {0.05f, 0.2f, 0.25f, 1.0f});
  // What the bubble's number is: the power the tunnel adds as the runner leaves.
  ScreenParts::AddLabel(world, "Caption", canvas, At({0.5f, 0.5f}, {45.0f, 52.0f}, {300.0f, 56.0f}),
                        "+ POWER", 44.0f);
  gate.SetActive(false);
  tunnel.finishGate = gate;
}

void BuildSegments(World& world, SceneObject& root, WideTunnel& tunnel, const Palette& p) {
  SceneObject& body = AddObject(world, "Body", root, {0.0f, 0.0f, kBodyPlace});
  body.transform.SetLocalScale(Vec3(kStartScale));
  tunnel.tunnelParent = body;
  SceneObject& frame = AddObject(world, "Frame", body, Vec3(0.0f));
  frame.transform.SetLocalScale(Vec3(kFrameScale));
  for (int i = 0; i < kSegments; ++i) {
    const std::string index = std::to_string(i);
    // Each segment ends at its slot, so the gate (put on the last one on) closes the tube.
    SceneObject& slot = AddObject(world, "Slot " + index, frame,
                                  {0.0f, kAxisHeight, kSegmentLength * static_cast<float>(i + 1)});
    SceneObject& segment = AddObject(world, "Segment " + index, slot, Vec3(0.0f));
    AddConveyorSlot(segment, p.tube, p);
    const bool light = i % 2 == 0;
    AddTube(world, segment, light ? p.tubeLight : p.tube, light ? p.tube : p.tubeLight,
            -kSegmentLength, 0.0f);
    segment.SetActive(i == 0);
    tunnel.tunnelPiece.emplace_back(segment);
    tunnel.materialTunnelPiece.emplace_back(segment);
  }
  tunnel.enableTunnelPiece.emplace_back(tunnel.tunnelPiece.front());
  tunnel.totalNumber = 1;
}

SceneObject& BuildWideTunnel(World& world, const Palette& p, const Templates& t) {
  SceneObject& root = world.CreateObject("WideTunnel");
  root.tag = "Tunnel";
  root.SetLayer(kTrackLayer);
  auto& tunnel = root.AddComponent<WideTunnel>();
  root.AddComponent<XpObject>();
  tunnel.Data = {.collectablesToOpenPerSegment = {2, 2, 3, 3, 3, 3},
                 .powerLimit = {3, 5, 7, 9, 11, 13},
                 .collectableCollor = {"BLUE", "YELLOW", "ORANGE", "RED", "BLUE", "YELLOW"}};
  // The mouth and the first segment; entry fits it to the grown tube.
  const float startEnd = kBodyPlace + kStartScale * kFrameScale * kSegmentLength;
  tunnel.myCollider = root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
      .center = {0.0f, kAxisHeight, startEnd * 0.5f},
      .size = {2.0f * kTriggerHalfWidth, 2.0f * (kAxisHeight + kRimWidth * 0.5f), startEnd + 0.12f},
      .trigger = true});

  // Piece 0 is the mouth, piece i the end of segment i - 1: the gate closes the last one on.
  tunnel.materialTunnelPiece.emplace_back(BuildMouth(world, root, p));

  SceneObject& base = AddObject(world, "Pivot Base", root, {0.0f, kAxisHeight, 0.0f});
  base.transform.SetLocalEuler({0.0f, 0.0f, -kPivotStart});
  SceneObject& pivot = AddObject(world, "Pivot", base, Vec3(0.0f));
  pivot.transform.SetLocalEuler({0.0f, 0.0f, kPivotStart});
  tunnel.pivot = pivot;

  BuildSegments(world, root, tunnel, p);
  BuildGate(world, root, tunnel, p);

  tunnel.pieceCount =
      MeshParts::AddWorldText(world, "Pieces", root, {0.0f, kCounterHeight, kEntryZ - 0.1f}, "0",
                              kCounterLine, kCounterColor);

  tunnel.collectable.assign(t.groups.begin(), t.groups.end());
  tunnel.parentPivot = t.pivot;
  tunnel.particle = t.spark;
  tunnel.conveyorMaterial = p.conveyor;
  return root;
}

SceneObject& BuildCircleDoor(World& world, const Palette& p) {
  SceneObject& root = world.CreateObject("CircleDoor");
  root.tag = "CircleDoor";
  root.SetLayer(kTrackLayer);
  root.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{
      .center = {0.0f, kRisenAxis, 0.0f}, .size = {kDoorReach, kDoorReach, 0.4f}, .trigger = true});
  SceneObject& body = AddObject(world, "Body", root);
  SceneObject& hoop = AddObject(world, "Hoop", body, {0.0f, kRisenAxis, 0.0f});
  for (int k = 0; k < kDoorParts; ++k) {
    AddMesh(world, "Hoop Part", k % 2 == 0 ? p.door : p.doorLight, hoop,
            MeshParts::ArcPart(k, kDoorParts, kDoorRadius, kDoorThickness, -kDoorDepth * 0.5f,
                               kDoorDepth * 0.5f));
  }
  return root;
}

}  // namespace

void RegisterWideTunnelTemplates(platform::ResourceStore& resources) {
  const auto palette = std::make_shared<const Palette>();
  auto templates = std::make_shared<Templates>();
  for (std::size_t i = 0; i < templates->groups.size(); ++i) {
    templates->groups[i] = MakeGroupTemplate(*palette, i);
  }
  templates->pivot = MakePivotTemplate();
  templates->spark = MakeSparkTemplate();
  resources.Add(
      std::string(kWideTunnelPath),
      platform::MakeTemplate("WideTunnel", [palette, templates](World& world) -> SceneObject& {
        return BuildWideTunnel(world, *palette, *templates);
      }));
  resources.Add(std::string(kCircleDoorPath),
                platform::MakeTemplate("CircleDoor", [palette](World& world) -> SceneObject& {
                  return BuildCircleDoor(world, *palette);
                }));
}

void SetWideTunnelTables(Main::GameData& data) {
  // A plain shot adds one piece: about a dozen hits on the approach make a tube of four.
  data.tunnelCapacityBoost = {3, 4, 5, 6, 8};
  data.cirlceIcon = {"circle_0", "circle_1", "circle_2", "circle_3", "circle_4"};
}

}  // namespace Korvane::Content

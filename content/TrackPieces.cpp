/*
 * Builds the level pieces out of simple meshes, triggers and gameplay components, and registers
 * them as templates by path. RegisterTrackPieces makes one shared palette and wraps each builder
 * in a template that keeps hold of it, so a piece is built only when its template is given a
 * world. A builder starts from AddPiece for the tagged root, then fills in the gameplay
 * component's fields with references to the parts that component works on. Pillars is the odd one:
 * it gets a second template, the column, which therefore has to exist before it is registered.
 */
#include "content/TrackPieces.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/Layers.h"
#include "content/LevelPieces.h"
#include "content/MeshParts.h"
#include "level_objects/Money.h"
#include "level_objects/NarrowTunnel.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/ObstacleHit.h"
#include "level_objects/PillarGenerator.h"
#include "level_objects/SpeedModifier.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Korvane::Content {

namespace {

using MeshParts::AddMesh;
using MeshParts::MaterialRef;
using MeshParts::Shape;
using platform::BoxCollider;
using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec3;
using platform::World;

// --- designer numbers

constexpr float kTrackHalfWidth = 4.0f;
constexpr float kSegmentLength = 10.0f;
constexpr int kLaneDashes = 4;

constexpr float kArmLength = 3.6f;
constexpr float kArmHeight = 0.7f;
constexpr float kBladeDiameter = 2.2f;
constexpr int kBladeTeeth = 8;

constexpr float kZoneWidth = 3.6f;
constexpr float kZoneLength = 4.0f;
constexpr int kZoneStripes = 4;
constexpr float kFastMultiplier = 2.0f;
constexpr float kSlowMultiplier = -2.0f;

constexpr float kCoinWorth = 5.0f;
constexpr float kCoinHeight = 1.0f;

constexpr float kPillarThreshold = 0.4f;
constexpr Vec3 kPillarStrip{1.5f, 0.0f, 20.0f};
constexpr float kColumnHeight = 20.0f;

constexpr int kTunnelHoops = 10;
// Used twice in BuildNarrowTunnel, for the component's `totalNumber` and for which hoops start
// active, so the component's count agrees with what is on the track.
constexpr int kTunnelShownAtStart = 1;
constexpr float kHoopSpacing = 2.0f;
constexpr float kHoopDiameter = 3.2f;
// Thin, so a runner passing through a long tunnel stays in view. An even count of parts puts
// one flat at the bottom and one at the top, so the hoops' bounds (which fit the tunnel's
// collider) reach exactly the outer diameter, as a torus of that size would.
constexpr int kHoopParts = 20;
constexpr float kHoopThickness = 0.2f;
constexpr float kHoopDepth = 0.3f;
// Below the track, so a hoop rises out of it when it is shown.
constexpr Vec3 kHoopHiddenPlace{0.0f, -3.5f, 1.5f};

// Wider than the 8 units of road, so the trigger reaches 1 unit past each edge and a runner at the
// very side still crosses it.
constexpr float kFinishWidth = 10.0f;
constexpr int kCheckerColumns = 10;

// Bright and flat: gray track, red hurts, green helps, gold is money.
struct Palette {
  // The default initializers make these materials once per Palette. Builders take the palette by
  // const reference and hand out the same MaterialRefs, instead of making new materials for each
  // piece.
  MaterialRef road = Make("Road", {0.55f, 0.57f, 0.61f, 1.0f});
  MaterialRef laneMark = Make("LaneMark", {0.96f, 0.96f, 0.92f, 1.0f});
  MaterialRef curb = Make("Curb", {0.4f, 0.42f, 0.48f, 1.0f});
  MaterialRef danger = Make("Danger", {0.93f, 0.22f, 0.2f, 1.0f});
  MaterialRef dangerDark = Make("DangerDark", {0.6f, 0.1f, 0.12f, 1.0f});
  MaterialRef steel = Make("Steel", {0.78f, 0.8f, 0.85f, 1.0f});
  MaterialRef slot = Make("Slot", {0.2f, 0.21f, 0.24f, 1.0f});
  MaterialRef zone = MakeZone();
  MaterialRef zoneStripe = Make("ZoneStripe", {1.0f, 1.0f, 1.0f, 0.45f});
  MaterialRef gold = Make("Gold", {1.0f, 0.8f, 0.15f, 1.0f});
  MaterialRef goldDark = Make("GoldDark", {0.7f, 0.48f, 0.05f, 1.0f});
  MaterialRef hoop = Make("Hoop", {0.2f, 0.72f, 0.95f, 1.0f});
  MaterialRef hoopLight = Make("HoopLight", {0.6f, 0.9f, 1.0f, 1.0f});
  MaterialRef pillar = Make("Pillar", {0.88f, 0.9f, 0.95f, 1.0f});
  MaterialRef pillarCap = Make("PillarCap", {0.3f, 0.75f, 0.95f, 1.0f});
  MaterialRef checkerDark = Make("CheckerDark", {0.12f, 0.12f, 0.14f, 1.0f});
  MaterialRef checkerLight = Make("CheckerLight", {0.97f, 0.97f, 0.97f, 1.0f});

  static MaterialRef Make(const char* name, Color color) { return MeshParts::Paint(name, color); }
  // The zone's shader picks its colour by the multiplier's sign: "_Negative_Color" shows a
  // faster zone (green, it helps), "_Positive_Color" a slower one.
  static MaterialRef MakeZone() {
    constexpr Color kFaster{0.25f, 0.85f, 0.35f, 1.0f};
    constexpr Color kSlower{0.95f, 0.35f, 0.25f, 1.0f};
    MaterialRef zone = Make("SpeedZone", kFaster);
    zone->SetColor(SpeedModifier::kNegativeColorProperty, kFaster);
    zone->SetColor(SpeedModifier::kPositiveColorProperty, kSlower);
    zone->SetFloat(SpeedModifier::kSpeedProperty, 1.0f);
    zone->SetVector(SpeedModifier::kTilingProperty, {1.0f, 1.0f, 0.0f, 0.0f});
    return zone;
  }
};

// The first child of every piece: at the identity placement, where a layout that leaves out
// ChildTransfrom puts it.
SceneObject& AddBody(World& world, SceneObject& root) {
  // Call this before adding any other child, or the body is no longer the first. The obstacles do
  // without it: their struck part is the first child, as the tunnel's slot 0 is.
  return MeshParts::AddObject(world, "Body", root);
}

SceneObject& AddPiece(World& world, const char* name, const char* tag = "Untagged") {
  SceneObject& root = world.CreateObject(name);
  root.tag = tag;
  root.SetLayer(kTrackLayer);
  return root;
}

// `center` and `size` are local to the object and `size` is the full extent, so a box standing on
// the track has its centre at half its height: the coin's trigger, 2 high, is centred at y 1.
void AddTrigger(SceneObject& object, Vec3 center, Vec3 size) {
  object.AddComponent<BoxCollider>(
      BoxCollider::Def{.center = center, .size = size, .trigger = true});
}

// The part of an obstacle that hurts: tagged, with the run-in trigger, under the controller.
SceneObject& AddStruckPart(World& world, const char* name, SceneObject& controllerObject,
                           Vec3 center, Vec3 size) {
  // A child of its own, so the part can turn or slide with its trigger while the root and whatever
  // else hangs on it stay put. The "Obstacle" tag is on this part, and the root remains
  // "Untagged".
  SceneObject& part = world.CreateObject(name, &controllerObject);
  part.tag = "Obstacle";
  part.SetLayer(kTrackLayer);
  part.AddComponent<ObstacleHit>();
  AddTrigger(part, center, size);
  return part;
}

// --- the pieces

SceneObject& BuildTrack(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "Track");
  SceneObject& body = AddBody(world, root);
  // The origin is at the near edge, so everything that runs the whole length is centred at z 5 to
  // cover z 0 to 10.
  const float middle = kSegmentLength * 0.5f;
  AddMesh(
      world, "Road", p.road, body,
      {.position = {0.0f, -0.1f, middle}, .scale = {2.0f * kTrackHalfWidth, 0.2f, kSegmentLength}});
  // The curbs' centres at ±4.1 and width of 0.2 put their inner faces exactly on the road's edges
  // at ±4. The painted lines fill y 0 to 0.01, just proud of the road, so the two surfaces don't
  // coincide and flicker.
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Curb", p.curb, body,
            {.position = {side * (kTrackHalfWidth + 0.1f), 0.0f, middle},
             .scale = {0.2f, 0.3f, kSegmentLength}});
    AddMesh(world, "Edge Line", p.laneMark, body,
            {.position = {side * (kTrackHalfWidth - 0.3f), 0.005f, middle},
             .scale = {0.12f, 0.01f, kSegmentLength}});
  }
  // 10 / 4 gives a pitch of 2.5: dashes 1.375 long centred at z 1.25, 3.75, 6.25 and 8.75. Half a
  // gap is left at either end, so the 1.125 gap stays even from one segment to the next.
  const float dashPitch = kSegmentLength / kLaneDashes;
  for (int i = 0; i < kLaneDashes; ++i) {
    AddMesh(world, "Lane Mark", p.laneMark, body,
            {.position = {0.0f, 0.005f, dashPitch * (static_cast<float>(i) + 0.5f)},
             .scale = {0.15f, 0.01f, dashPitch * 0.55f}});
  }
  return root;
}

SceneObject& BuildCylinderObstacle(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "Obstacle Cylinder");
  auto& controller = root.AddComponent<ObstacleController>();
  controller.Data.Type = ObstacleType::SYLINDIR;
  // The trigger is centred on the arm at y 0.7, not on the part's origin. The part's own y axis
  // still passes through the middle of the arm, so turning about y swings both together.
  SceneObject& spinner =
      AddStruckPart(world, "Spinner", root, {0.0f, kArmHeight, 0.0f}, {kArmLength, 0.6f, 0.6f});
  controller.cylindirTR = spinner;
  // A cylinder's length runs along y, so the quarter turn about z lays the arm along x, matching
  // the long side of the trigger.
  AddMesh(world, "Arm", p.danger, spinner,
          {.mesh = MeshKind::Cylinder,
           .position = {0.0f, kArmHeight, 0.0f},
           .scale = {0.45f, kArmLength, 0.45f},
           .euler = {0.0f, 0.0f, 90.0f}});
  // The balls sit at x ±1.8, where the trigger ends, so their outer halves and the spikes' outer
  // sides lie beyond it.
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 end{side * kArmLength * 0.5f, kArmHeight, 0.0f};
    AddMesh(world, "Arm End", p.dangerDark, spinner,
            {.mesh = MeshKind::Sphere, .position = end, .scale = Vec3(0.55f)});
    // A star of spikes through the end ball: it reads as a spiked club from any side.
    for (const Vec3 euler : {Vec3{0.0f, 0.0f, 0.0f}, Vec3{90.0f, 0.0f, 0.0f},
                             Vec3{45.0f, 0.0f, 0.0f}, Vec3{-45.0f, 0.0f, 0.0f}}) {
      AddMesh(world, "Spike", p.steel, spinner,
              {.position = end, .scale = {0.14f, 0.95f, 0.14f}, .euler = euler});
    }
  }
  // Hangs on the spinner and turns with the arm, while the base below hangs on the root and stands
  // still.
  AddMesh(
      world, "Hub", p.dangerDark, spinner,
      {.mesh = MeshKind::Cylinder, .position = {0.0f, 0.5f, 0.0f}, .scale = {0.8f, 1.0f, 0.8f}});
  AddMesh(
      world, "Base", p.steel, root,
      {.mesh = MeshKind::Cylinder, .position = {0.0f, 0.05f, 0.0f}, .scale = {1.4f, 0.1f, 1.4f}});
  return root;
}

// A blade half sunk in a slot of the track; `slotLength` covers the way it travels.
SceneObject& BuildSawObstacle(World& world, const Palette& p, const char* name, ObstacleType type,
                              float slotLength) {
  SceneObject& root = AddPiece(world, name);
  auto& controller = root.AddComponent<ObstacleController>();
  controller.Data.Type = type;
  // Inside the disc at every turn of the blade.
  const float reach = kBladeDiameter * 0.85f;
  SceneObject& blade = AddStruckPart(world, "Blade", root, Vec3(0.0f), {reach, reach, 0.3f});
  controller.sawTR = blade;
  // The quarter turn about x points the cylinder's axis along z, so the disc stands upright across
  // the track. Its centre is at the part's origin, at track level, which leaves the lower half of
  // the blade underground.
  AddMesh(world, "Disc", p.steel, blade,
          {.mesh = MeshKind::Cylinder,
           .scale = {kBladeDiameter, 0.12f, kBladeDiameter},
           .euler = {90.0f, 0.0f, 0.0f}});
  AddMesh(world, "Hub", p.danger, blade,
          {.mesh = MeshKind::Cylinder, .scale = {0.6f, 0.2f, 0.6f}, .euler = {90.0f, 0.0f, 0.0f}});
  const float radius = kBladeDiameter * 0.5f;
  // Eight teeth stand 45 degrees apart on the disc's rim. The extra 45 degrees in each tooth's own
  // turn sets its square on a corner, so a point rather than a flat side faces outwards.
  for (int i = 0; i < kBladeTeeth; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kBladeTeeth;
    const float radians = degrees * 3.14159265f / 180.0f;
    AddMesh(world, "Tooth", p.dangerDark, blade,
            {.position = {radius * std::cos(radians), radius * std::sin(radians), 0.0f},
             .scale = {0.32f, 0.32f, 0.1f},
             .euler = {0.0f, 0.0f, degrees + 45.0f}});
  }
  // On the root, so it stays in place as the blade moves over it.
  AddMesh(world, "Slot", p.slot, root,
          {.position = {0.0f, 0.005f, 0.0f}, .scale = {slotLength, 0.01f, 0.4f}});
  return root;
}

SceneObject& BuildSpeedZone(World& world, const Palette& p, const char* name, float multiplier) {
  SceneObject& root = AddPiece(world, name);
  auto& zone = root.AddComponent<SpeedModifier>();
  zone.Data.Multiplier = multiplier;
  // Unlike the track segment, the zone has its origin in the middle: the trigger spans z -2 to 2
  // and y 0 to 2.
  AddTrigger(root, {0.0f, 1.0f, 0.0f}, {kZoneWidth, 2.0f, kZoneLength});
  SceneObject& body = AddBody(world, root);
  // The component keeps this renderer to reach the zone's surface. At y 0.02 the plane clears the
  // lane marks, whose tops are at 0.01, and the stripes at 0.03 clear the plane in turn.
  zone.ModifierRenderer = AddMesh(world, "Zone", p.zone, body,
                                  {.mesh = MeshKind::Plane,
                                   .position = {0.0f, 0.02f, 0.0f},
                                   .scale = {kZoneWidth, 1.0f, kZoneLength}});
  // The pitch is 4 / 4 = 1, so the stripes are centred at z -1.5, -0.5, 0.5 and 1.5.
  const float pitch = kZoneLength / kZoneStripes;
  for (int i = 0; i < kZoneStripes; ++i) {
    AddMesh(
        world, "Stripe", p.zoneStripe, body,
        {.mesh = MeshKind::Plane,
         .position = {0.0f, 0.03f, -0.5f * kZoneLength + pitch * (static_cast<float>(i) + 0.5f)},
         .scale = {kZoneWidth - 0.4f, 1.0f, pitch * 0.35f}});
  }
  return root;
}

SceneObject& BuildMoney(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "Money", "Money");
  root.AddComponent<Money>().moneyCount = kCoinWorth;
  // On the root rather than the coin, so the coin's 25 degree turn leaves the pick-up box square
  // to the track.
  AddTrigger(root, {0.0f, kCoinHeight, 0.0f}, {1.2f, 2.0f, 1.0f});
  SceneObject& body = AddBody(world, root);
  SceneObject& coin = MeshParts::AddObject(world, "Coin", body, {0.0f, kCoinHeight, 0.0f});
  coin.transform.SetLocalEuler({0.0f, 25.0f, 0.0f});
  AddMesh(world, "Face", p.gold, coin, MeshParts::Disc(Vec3(0.0f), 0.9f, 0.12f));
  AddMesh(world, "Rim", p.goldDark, coin, {.mesh = MeshKind::Ring, .scale = {0.95f, 0.95f, 0.7f}});
  // The disc is 0.12 thick, so z -0.07 puts the mark 0.01 in front of its face, on the side the
  // runner comes from.
  MeshParts::AddWorldText(world, "Mark", coin, {0.0f, 0.0f, -0.07f}, "$", 0.6f,
                          p.goldDark->MainColor());
  return root;
}

SceneObject& BuildPillarColumn(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "Pillar Column");
  // Top just above the strip, so a column sunk by its random depth still reaches far down.
  AddMesh(world, "Column", p.pillar, root,
          {.mesh = MeshKind::Cylinder,
           .position = {0.0f, 1.0f - kColumnHeight * 0.5f, 0.0f},
           .scale = {1.0f, kColumnHeight, 1.0f}});
  // Spans y 0.975 to 1.225, overlapping the column's top at y 1 so that no gap shows between them.
  AddMesh(
      world, "Cap", p.pillarCap, root,
      {.mesh = MeshKind::Cylinder, .position = {0.0f, 1.1f, 0.0f}, .scale = {1.15f, 0.25f, 1.15f}});
  return root;
}

SceneObject& BuildPillars(World& world, const platform::TemplateRef& column) {
  SceneObject& root = AddPiece(world, "Pillars");
  // The piece has no meshes of its own; the generator is handed the column template and the strip
  // to work with.
  auto& generator = root.AddComponent<PillarGenerator>();
  generator.Pillar = column;
  generator.treshold = kPillarThreshold;
  generator.bounds = kPillarStrip;
  return root;
}

SceneObject& BuildNarrowTunnel(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "NarrowTunnel", "Tunnel");
  auto& tunnel = root.AddComponent<NarrowTunnel>();
  tunnel.totalNumber = kTunnelShownAtStart;
  // Given no size here, since the hoops' bounds determine it.
  tunnel.myCollider = root.AddComponent<BoxCollider>(BoxCollider::Def{.trigger = true});
  for (int i = 0; i < kTunnelHoops; ++i) {
    const std::string index = std::to_string(i);
    // The slot holds the hoop's fixed place along z, from 0 for the first to -18 for the tenth.
    // The piece inside it can then use the same two local places, shown and hidden, whatever its
    // index.
    SceneObject& slot = MeshParts::AddObject(world, "Slot " + index, root,
                                             {0.0f, 0.0f, -kHoopSpacing * static_cast<float>(i)});
    const bool shown = i < kTunnelShownAtStart;
    // At the hidden place, y -3.5, a hoop 3.2 high has its top at -0.3, under the road's lower
    // face at -0.2.
    SceneObject& piece = MeshParts::AddObject(world, "Hoop " + index, slot,
                                              shown ? NarrowTunnel::kPiecePlace : kHoopHiddenPlace);
    // Raised by its radius of 1.6, so the hoop's lowest point is at the piece's origin and rests
    // on the track when shown.
    SceneObject& hoop =
        MeshParts::AddObject(world, "Ring", piece, {0.0f, kHoopDiameter * 0.5f, 0.0f});
    const MaterialRef& paint = i % 2 == 0 ? p.hoop : p.hoopLight;
    // The radius passed is 1.6 - 0.1 = 1.5, the middle of the hoop's thickness, which keeps its
    // outer edge at 1.6.
    for (int k = 0; k < kHoopParts; ++k) {
      AddMesh(world, "Hoop Part", paint, hoop,
              MeshParts::ArcPart(k, kHoopParts, kHoopDiameter * 0.5f - kHoopThickness * 0.5f,
                                 kHoopThickness, -kHoopDepth * 0.5f, kHoopDepth * 0.5f));
    }
    piece.SetActive(shown);
    // Added in slot order, so entry i is the hoop at z -2i and the active ones come first.
    tunnel.tunnelPiece.emplace_back(piece);
  }
  return root;
}

SceneObject& BuildFinish(World& world, const Palette& p) {
  SceneObject& root = AddPiece(world, "Finish", "Finish");
  AddTrigger(root, {0.0f, 1.5f, 0.0f}, {kFinishWidth, 3.0f, 1.0f});
  SceneObject& body = AddBody(world, root);
  // 8 / 10 gives squares of 0.8, centred from x -3.6 to 3.6. The two rows lie at z -0.4 and 0.4,
  // so the line between them is at the piece's origin.
  const float square = 2.0f * kTrackHalfWidth / kCheckerColumns;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < kCheckerColumns; ++column) {
      const bool dark = (row + column) % 2 == 0;
      AddMesh(world, "Checker", dark ? p.checkerDark : p.checkerLight, body,
              {.position = {-kTrackHalfWidth + square * (static_cast<float>(column) + 0.5f), 0.005f,
                            square * (static_cast<float>(row) - 0.5f)},
               .scale = {square, 0.01f, square}});
    }
  }
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(
        world, "Post", p.checkerLight, body,
        {.position = {side * (kTrackHalfWidth + 0.3f), 2.0f, 0.0f}, .scale = {0.4f, 4.0f, 0.4f}});
  }
  // 9 wide, it ends flush with the posts' outer faces at ±4.5, and its lower edge at y 3.85
  // overlaps their tops at 4. The label at z -0.14 is just in front of its face at -0.125.
  AddMesh(world, "Banner", p.checkerDark, body,
          {.position = {0.0f, 4.3f, 0.0f}, .scale = {2.0f * kTrackHalfWidth + 1.0f, 0.9f, 0.25f}});
  MeshParts::AddWorldText(world, "Label", body, {0.0f, 4.3f, -0.14f}, "FINISH", 0.7f,
                          p.gold->MainColor());
  return root;
}

}  // namespace

void RegisterTrackPieces(platform::ResourceStore& resources) {
  // Shared ownership, because the templates outlive this call: each holds a copy of the pointer,
  // and the palette lasts as long as any of them.
  const auto palette = std::make_shared<const Palette>();
  using Build = std::function<SceneObject&(World&, const Palette&)>;
  // `add` may capture by reference since it is used only within this call. The template's inner
  // lambda is kept, so it copies `palette` and `build`.
  const auto add = [&resources, &palette](const char* name, Build build) {
    resources.Add(fmt::format("{}/{}", kPieceFolder, name),
                  platform::MakeTemplate(name, [palette, build](World& world) -> SceneObject& {
                    return build(world, *palette);
                  }));
  };
  // Not added to the store, so no layout can name it; the Pillars builder keeps it by capture.
  const platform::TemplateRef column = platform::MakeTemplate(
      "Pillar Column",
      [palette](World& world) -> SceneObject& { return BuildPillarColumn(world, *palette); });

  add("Track", BuildTrack);
  add("Obstacle Cylinder", BuildCylinderObstacle);
  add("Obstacle Saw", [](World& world, const Palette& p) -> SceneObject& {
    return BuildSawObstacle(world, p, "Obstacle Saw", ObstacleType::SAW, kBladeDiameter + 0.2f);
  });
  // The blade slides 1 unit each way, so its rim reaches x ±2.1. A slot of 2.2 + 2.2 = 4.4 ends at
  // ±2.2, leaving the same 0.1 to spare as the saw that stays in place.
  add("Obstacle SawLine", [](World& world, const Palette& p) -> SceneObject& {
    return BuildSawObstacle(world, p, "Obstacle SawLine", ObstacleType::SAWLINE,
                            kBladeDiameter + 2.2f);
  });
  add("SpeedModifier", [](World& world, const Palette& p) -> SceneObject& {
    return BuildSpeedZone(world, p, "SpeedModifier", kFastMultiplier);
  });
  add("SpeedModifier Slow", [](World& world, const Palette& p) -> SceneObject& {
    return BuildSpeedZone(world, p, "SpeedModifier Slow", kSlowMultiplier);
  });
  add("Money", BuildMoney);
  add("Pillars", [column](World& world, const Palette&) -> SceneObject& {
    return BuildPillars(world, column);
  });
  add("NarrowTunnel", BuildNarrowTunnel);
  add("Finish", BuildFinish);
}

}  // namespace Korvane::Content

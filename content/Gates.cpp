#include "content/Gates.h"

#include <array>
#include <memory>
#include <string>

#include "combat/StackElement.h"
#include "content/GateKindLabel.h"
#include "content/Layers.h"
#include "content/MeshParts.h"
#include "content/ScreenParts.h"
#include "level_objects/MultiplierGate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

namespace {

using Gameplay::Gate::MultiplierGate;
using Gameplay::Gate::PowerType;
using MeshParts::AddMesh;
using MeshParts::MaterialRef;
using MeshParts::Paint;
using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;

// --- designer numbers of the gate

// Half the 8-wide track, so two gates stand side by side.
constexpr float kGateWidth = 3.6f;
constexpr float kPanelHeight = 2.6f;
constexpr float kPanelMiddle = 1.7f;  // above the track
constexpr float kPanelTop = kPanelMiddle + kPanelHeight * 0.5f;
constexpr float kPanelBottom = kPanelMiddle - kPanelHeight * 0.5f;
// Thick enough that a 15-unit-per-second shot is found in the step it crosses.
constexpr Vec3 kTriggerCenter{0.0f, 1.5f, 0.0f};
constexpr Vec3 kTriggerSize{kGateWidth, 3.0f, 0.8f};
constexpr float kTemplateFireRate = 5.0f;
constexpr float kShadowRadius = 1.9f;

// The panel's world canvases: canvas units are hundredths of a unit. Front to back toward the
// runner: the outline board, the panel, the value, the planks.
constexpr float kCanvasScale = 0.01f;
constexpr Vec2 kPanelSize{340.0f, 260.0f};
constexpr float kPanelZ = -0.12f;
constexpr float kValueZ = -0.16f;
constexpr float kKindFont = 60.0f;
constexpr float kKindBand = 0.83f;  // of the panel's height, from its bottom
constexpr float kKindHeight = 72.0f;
constexpr float kValueFont = 104.0f;
// The value sits above the planks' rows, so a boarded gate still shows what it is worth.
constexpr float kValueMiddle = kPanelBottom + 1.55f;
constexpr Vec2 kValueSize{240.0f, 100.0f};

// Planks: three rows across the lower panel, below the value, and two uprights at its sides,
// clear of the value and the kind's name. Plank 0, the first to fall, carries the padlock.
constexpr float kPlankHeight = 0.24f;
constexpr float kPlankZ = -0.3f;
struct PlankDef {
  Vec3 position;
  Vec3 size;
  float tilt;
};
constexpr std::array<PlankDef, 5> kPlanks{{
    {{0.0f, kPanelBottom + 0.5f, kPlankZ}, {kGateWidth - 0.1f, kPlankHeight, 0.1f}, -3.0f},
    {{0.0f, kPanelBottom + 0.2f, kPlankZ}, {kGateWidth - 0.2f, kPlankHeight, 0.1f}, 4.0f},
    {{0.0f, kPanelBottom + 0.8f, kPlankZ}, {kGateWidth - 0.3f, kPlankHeight, 0.1f}, 1.5f},
    {{-1.55f, kPanelMiddle + 0.05f, kPlankZ - 0.05f}, {0.3f, 1.5f, 0.1f}, -6.0f},
    {{1.55f, kPanelMiddle + 0.05f, kPlankZ - 0.05f}, {0.3f, 1.5f, 0.1f}, 5.0f},
}};

constexpr float kDialHeight = kPanelTop + 0.32f;  // clear of the panel and its kind's name
constexpr float kDialDiameter = 0.34f;
constexpr int kDialStripes = 4;
constexpr float kPostHeight = kDialHeight + 0.2f;

// A weapon gate shows its level and charge where the value would be: its value only counts
// hits, which a player would misread as the gate's worth.
constexpr Vec2 kWeaponCanvasSize{300.0f, 90.0f};
// Its top stays below the kind's name.
constexpr float kWeaponCanvasMiddle = kValueMiddle - 0.1f;
constexpr float kWeaponLevelFont = 76.0f;
constexpr float kGunHeight = kDialHeight + 1.1f;

constexpr Color kGreen{0.2f, 0.8f, 0.35f, 0.8f};
constexpr Color kRed{0.92f, 0.24f, 0.22f, 0.8f};
constexpr Color kOutlineGreen{0.08f, 0.5f, 0.2f, 0.9f};
constexpr Color kOutlineRed{0.62f, 0.08f, 0.1f, 0.9f};
constexpr Color kLockedGray{0.55f, 0.56f, 0.6f, 0.9f};
constexpr Color kText = Color::White();
constexpr Color kCharge{1.0f, 0.8f, 0.15f, 1.0f};
constexpr Color kChargeBack{0.1f, 0.1f, 0.14f, 0.75f};

// --- the experience ring: blue, green, violet and gold by level
constexpr std::array<Color, 4> kRingLevels{{{0.25f, 0.6f, 1.0f, 1.0f},
                                            {0.3f, 0.9f, 0.4f, 1.0f},
                                            {0.75f, 0.4f, 1.0f, 1.0f},
                                            {1.0f, 0.8f, 0.15f, 1.0f}}};
constexpr Color kTrailStart{0.6f, 0.95f, 1.0f, 0.9f};
constexpr Color kTrailEnd{1.0f, 0.95f, 0.6f, 0.5f};
constexpr float kRingDiameter = 0.6f;

struct Palette {
  MaterialRef post = Paint("GatePost", {0.93f, 0.94f, 0.97f, 1.0f});
  MaterialRef outline = Paint("GateOutline", kOutlineGreen);
  MaterialRef wood = Paint("Wood", {0.62f, 0.4f, 0.2f, 1.0f});
  MaterialRef woodDark = Paint("WoodDark", {0.42f, 0.26f, 0.12f, 1.0f});
  // Dark against the gray panel, with a bright shackle and a black keyhole.
  MaterialRef lock = Paint("Padlock", {0.3f, 0.31f, 0.35f, 1.0f});
  MaterialRef shackle = Paint("PadlockShackle", {0.85f, 0.86f, 0.9f, 1.0f});
  MaterialRef keyhole = Paint("PadlockKeyhole", {0.06f, 0.06f, 0.08f, 1.0f});
  MaterialRef dial = Paint("Dial", {0.95f, 0.95f, 0.98f, 1.0f});
  MaterialRef dialStripe = Paint("DialStripe", {0.2f, 0.22f, 0.28f, 1.0f});
  MaterialRef metal = Paint("GunMetal", {0.2f, 0.22f, 0.27f, 1.0f});
  MaterialRef gold = Paint("GunGold", kCharge);
};

// A band across the parent at `y` (0 bottom, 1 top) of height `height` in canvas units.
platform::RectLayout Band(float y, float height) {
  return {.anchorMin = {0.0f, y}, .anchorMax = {1.0f, y}, .sizeDelta = {0.0f, height}};
}

// The panel, shown for every kind: its colour shows the sign and the lock.
void BuildPanel(World& world, SceneObject& gate, MultiplierGate& rules) {
  SceneObject& canvas = MeshParts::AddWorldCanvas(
      world, "Panel", gate, {0.0f, kPanelMiddle, kPanelZ}, kPanelSize, kCanvasScale);
  rules.gateImage =
      ScreenParts::AddImage(world, "Image", canvas, ScreenParts::Stretched(), "panel");
  rules.T_Power = ScreenParts::AddLabel(world, "Kind", canvas, Band(kKindBand, kKindHeight), "",
                                        kKindFont, kText);
  auto& kind = gate.AddComponent<GateKindLabel>();
  kind.gate = rules;
  kind.words = ScreenParts::AddLabel(world, "KindWords", canvas, Band(kKindBand, kKindHeight), "",
                                     kKindFont, kText);
}

// The frame of fire-rate and range gates: posts, the outline board behind the panel and the
// value in front of it.
SceneObject& BuildFrame(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& frame = MeshParts::AddObject(world, "Frame", gate);
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Post", p.post, frame,
            {.position = {side * (kGateWidth * 0.5f + 0.08f), kPostHeight * 0.5f, 0.0f},
             .scale = {0.16f, kPostHeight, 0.16f}});
  }
  rules.outline = AddMesh(
      world, "Outline", p.outline, frame,
      {.position = {0.0f, kPanelMiddle, 0.0f}, .scale = {kGateWidth, kPanelHeight + 0.2f, 0.1f}});
  SceneObject& value = MeshParts::AddWorldCanvas(
      world, "Value", frame, {0.0f, kValueMiddle, kValueZ}, kValueSize, kCanvasScale);
  rules.T_Level =
      ScreenParts::AddLabel(world, "Value", value, ScreenParts::Stretched(), "", kValueFont, kText);
  return frame;
}

// The dial: a roller above the panel that turns with the charge.
void BuildDial(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& dial = MeshParts::AddObject(world, "Dial", gate, {0.0f, kDialHeight, 0.0f});
  AddMesh(world, "Roller", p.dial, dial,
          {.mesh = MeshKind::Cylinder,
           .scale = {kDialDiameter, kGateWidth, kDialDiameter},
           .euler = {0.0f, 0.0f, 90.0f}});
  for (int i = 0; i < kDialStripes; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kDialStripes;
    SceneObject& spoke = MeshParts::AddObject(world, "Spoke", dial);
    spoke.transform.SetLocalEuler({degrees, 0.0f, 0.0f});
    AddMesh(world, "Stripe", p.dialStripe, spoke,
            {.position = {0.0f, kDialDiameter * 0.5f, 0.0f},
             .scale = {kGateWidth + 0.02f, 0.04f, 0.1f}});
  }
  rules.circleTable = dial;
}

// A gray padlock hanging on the front of `plank`: body, shackle and keyhole.
void AddPadlock(World& world, SceneObject& plank, const Palette& p) {
  SceneObject& lock = MeshParts::AddObject(world, "Padlock", plank, {0.0f, -0.08f, -0.12f});
  AddMesh(world, "Shackle", p.shackle, lock,
          {.mesh = MeshKind::Ring, .position = {0.0f, 0.22f, 0.0f}, .scale = {0.38f, 0.42f, 0.6f}});
  AddMesh(world, "Case", p.lock, lock, {.scale = {0.52f, 0.44f, 0.14f}});
  AddMesh(world, "Keyhole", p.keyhole, lock, MeshParts::Disc({0.0f, 0.04f, -0.075f}, 0.12f, 0.01f));
  AddMesh(world, "Slot", p.keyhole, lock,
          {.position = {0.0f, -0.07f, -0.075f}, .scale = {0.05f, 0.14f, 0.01f}});
}

// Each plank is its own body, held kinematic until it falls; they sit on the layer that meets
// nothing, so a falling plank only falls.
SceneObject& BuildPlanks(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& wooden = MeshParts::AddObject(world, "Wooden", gate);
  for (std::size_t i = 0; i < kPlanks.size(); ++i) {
    const PlankDef& def = kPlanks[i];
    SceneObject& plank =
        MeshParts::AddObject(world, "Plank " + std::to_string(i), wooden, def.position);
    plank.SetLayer(kExplodedLayer);
    plank.transform.SetLocalEuler({0.0f, 0.0f, def.tilt});
    AddMesh(world, "Board", i % 2 == 0 ? p.wood : p.woodDark, plank, {.scale = def.size});
    const bool upright = def.size.y > def.size.x;
    for (const float side : {-1.0f, 1.0f}) {
      const float along = upright ? def.size.y : def.size.x;
      const Vec3 at = upright ? Vec3{0.0f, side * (along * 0.5f - 0.15f), -0.06f}
                              : Vec3{side * (along * 0.5f - 0.2f), 0.0f, -0.06f};
      AddMesh(world, "Nail", p.metal, plank, MeshParts::Disc(at, 0.08f, 0.02f));
    }
    if (i == 0) {
      AddPadlock(world, plank, p);
    }
    plank.AddComponent<platform::BoxCollider>(
        platform::BoxCollider::Def{.size = def.size, .trigger = true});
    plank.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    rules.woodens.emplace_back(plank);
  }
  return wooden;
}

// A weapon gate's own look: posts in gold, a big gun over the gate, and on the panel its level
// over the charge bar.
void BuildWeaponParts(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& group = MeshParts::AddObject(world, "WeaponGroup", gate);
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Post", p.gold, group,
            {.position = {side * (kGateWidth * 0.5f + 0.08f), kGunHeight * 0.5f, 0.0f},
             .scale = {0.16f, kGunHeight, 0.16f}});
  }
  SceneObject& gun = MeshParts::AddObject(world, "Gun", group, {0.0f, kGunHeight, 0.0f});
  AddMesh(world, "Body", p.metal, gun, {.scale = {1.3f, 0.45f, 0.35f}});
  AddMesh(world, "Barrel", p.gold, gun,
          {.mesh = MeshKind::Cylinder,
           .position = {1.1f, 0.08f, 0.0f},
           .scale = {0.18f, 1.0f, 0.18f},
           .euler = {0.0f, 0.0f, 90.0f}});
  AddMesh(world, "Grip", p.metal, gun,
          {.position = {-0.4f, -0.4f, 0.0f},
           .scale = {0.3f, 0.55f, 0.3f},
           .euler = {0.0f, 0.0f, -15.0f}});
  rules.weaponGroup = group;

  SceneObject& canvas =
      MeshParts::AddWorldCanvas(world, "WeaponCanvas", gate, {0.0f, kWeaponCanvasMiddle, kValueZ},
                                kWeaponCanvasSize, kCanvasScale);
  ScreenParts::AddImage(world, "ChargeBack", canvas, ScreenParts::Stretched(), "bar", kChargeBack);
  auto& fill =
      ScreenParts::AddImage(world, "Charge", canvas, ScreenParts::Stretched(), "bar", kCharge);
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  rules.fillImage = fill;
  rules.currentLevelText = ScreenParts::AddLabel(world, "Level", canvas, ScreenParts::Stretched(),
                                                 "", kWeaponLevelFont, kText);
  rules.weaponCanvas = canvas;
}

void BuildHealParticle(World& world, SceneObject& gate, MultiplierGate& rules) {
  SceneObject& effect =
      MeshParts::AddObject(world, "HealParticle", gate, {0.0f, kPanelMiddle, -0.4f});
  rules.healParticle = effect.AddComponent<platform::ParticleSystem>(
      platform::ParticleSettings{.duration = 0.4f,
                                 .playOnEnable = false,
                                 .bursts = {{.time = 0.0f, .count = 14}},
                                 .maxParticles = 40,
                                 .lifetimeMin = 0.35f,
                                 .lifetimeMax = 0.6f,
                                 .speedMin = 2.0f,
                                 .speedMax = 4.0f,
                                 .direction = {0.0f, 0.0f, -1.0f},
                                 .spreadDegrees = 70.0f,
                                 .emitRadius = 0.6f,
                                 .gravity = {0.0f, -4.0f, 0.0f},
                                 .startSize = 0.22f,
                                 .endSize = 0.0f,
                                 .startColor = {0.55f, 1.0f, 0.6f, 1.0f},
                                 .endColor = {1.0f, 1.0f, 1.0f, 0.0f}});
}

// Root (placed by the layout) > SplineFollower (sways) > Gate (the rules and the trigger).
SceneObject& BuildGate(World& world, const Palette& p, const platform::TemplateRef& xpRing) {
  SceneObject& root = world.CreateObject("MultiplierGate");
  root.SetLayer(kTrackLayer);
  SceneObject& follower = MeshParts::AddObject(world, "SplineFollower", root);
  SceneObject& gate = MeshParts::AddObject(world, "Gate", follower);
  MeshParts::AddShadow(gate, kShadowRadius);

  auto& rules = gate.AddComponent<MultiplierGate>();
  rules.Data.Type = PowerType::FIRERATE;
  rules.Data.FireRate = kTemplateFireRate;
  rules.colorGreen = kGreen;
  rules.colorRed = kRed;
  rules.outlineGreen = kOutlineGreen;
  rules.outlineRed = kOutlineRed;
  rules.outlineFullGray = kLockedGray;
  rules.splineFollower = follower;
  rules.xpRing = xpRing;
  rules.gateCollider = gate.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.center = kTriggerCenter, .size = kTriggerSize, .trigger = true});

  SceneObject& frame = BuildFrame(world, gate, p, rules);
  BuildWeaponParts(world, gate, p, rules);
  BuildPanel(world, gate, rules);
  BuildDial(world, gate, p, rules);
  rules.woodenParent = BuildPlanks(world, gate, p, rules);
  BuildHealParticle(world, gate, rules);
  rules.allGate = {frame, *rules.weaponGroup, *rules.weaponCanvas};
  return root;
}

SceneObject& BuildXpRing(World& world, const MaterialRef& ring, const MaterialRef& trail) {
  SceneObject& root = world.CreateObject("XpRing");
  auto& element = root.AddComponent<StackElement>();
  element.colors.assign(kRingLevels.begin(), kRingLevels.end());
  element.trailColor = kTrailEnd;
  platform::MeshRenderer& mesh =
      AddMesh(world, "Ring", ring, root, {.mesh = MeshKind::Ring, .scale = Vec3(kRingDiameter)});
  element.mesh = mesh;
  auto& ribbon = root.AddComponent<platform::TrailRenderer>();
  ribbon.lifetime = 0.3f;
  ribbon.startWidth = 0.3f;
  ribbon.endWidth = 0.0f;
  ribbon.minVertexDistance = 0.05f;
  ribbon.SetSharedMaterials({trail});
  element.trail = ribbon;
  return root;
}

}  // namespace

platform::TemplateRef MakeXpRingTemplate() {
  const MaterialRef ring = Paint("XpRing", kRingLevels.front());
  const MaterialRef trail = Paint("XpTrail", kTrailStart);
  return platform::MakeTemplate("XpRing", [ring, trail](World& world) -> SceneObject& {
    return BuildXpRing(world, ring, trail);
  });
}

platform::TemplateRef MakeMultiplierGateTemplate(platform::TemplateRef xpRing) {
  const auto palette = std::make_shared<const Palette>();
  return platform::MakeTemplate(
      "MultiplierGate", [palette, xpRing = std::move(xpRing)](World& world) -> SceneObject& {
        return BuildGate(world, *palette, xpRing);
      });
}

void RegisterGates(platform::ResourceStore& resources) {
  resources.Add(std::string(kMultiplierGatePath), MakeMultiplierGateTemplate(MakeXpRingTemplate()));
}

}  // namespace Korvane::Content

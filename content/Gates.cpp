#include "content/Gates.h"

#include <array>
#include <memory>
#include <string>

#include "combat/StackElement.h"
#include "content/Layers.h"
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
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"

namespace Korvane::Content {

namespace {

using Gameplay::Gate::MultiplierGate;
using Gameplay::Gate::PowerType;
using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using MaterialRef = std::shared_ptr<platform::Material>;

// --- designer numbers of the gate

// Half the 8-wide track, so two gates stand side by side.
constexpr float kGateWidth = 3.6f;
constexpr float kPanelHeight = 2.6f;
constexpr float kPanelMiddle = 1.7f;  // above the track
// Thick enough that a 15-unit-per-second shot is found in the step it crosses.
constexpr Vec3 kTriggerCenter{0.0f, 1.5f, 0.0f};
constexpr Vec3 kTriggerSize{kGateWidth, 3.0f, 0.8f};
constexpr float kTemplateFireRate = 5.0f;

// The panel's world canvas: canvas units are hundredths of a unit.
constexpr float kCanvasScale = 0.01f;
constexpr Vec2 kPanelSize{340.0f, 260.0f};
constexpr float kKindFont = 44.0f;
constexpr float kValueFont = 130.0f;

constexpr int kPlanks = 5;
constexpr float kPlankHeight = 0.34f;
constexpr std::array<float, kPlanks> kPlankTilt{6.0f, -4.0f, 3.0f, -6.0f, 4.0f};

constexpr float kDialHeight = 3.1f;
constexpr float kDialDiameter = 0.34f;
constexpr int kDialStripes = 4;

constexpr float kWeaponCanvasHeight = 3.65f;
constexpr Vec2 kWeaponCanvasSize{300.0f, 90.0f};
constexpr float kWeaponLevelFont = 60.0f;
constexpr float kGunHeight = 4.5f;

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
  MaterialRef post = Make("GatePost", {0.93f, 0.94f, 0.97f, 1.0f});
  MaterialRef outline = Make("GateOutline", kOutlineGreen);
  MaterialRef wood = Make("Wood", {0.62f, 0.4f, 0.2f, 1.0f});
  MaterialRef woodDark = Make("WoodDark", {0.42f, 0.26f, 0.12f, 1.0f});
  MaterialRef dial = Make("Dial", {0.95f, 0.95f, 0.98f, 1.0f});
  MaterialRef dialStripe = Make("DialStripe", {0.2f, 0.22f, 0.28f, 1.0f});
  MaterialRef metal = Make("GunMetal", {0.2f, 0.22f, 0.27f, 1.0f});
  MaterialRef gold = Make("GunGold", kCharge);

  static MaterialRef Make(const char* name, Color color) {
    return std::make_shared<platform::Material>(name, color);
  }
};

struct Shape {
  MeshKind mesh = MeshKind::Box;
  Vec3 position{0.0f};
  Vec3 scale{1.0f};
  Vec3 euler{0.0f};
};

SceneObject& AddObject(World& world, const char* name, SceneObject& parent, Vec3 position) {
  SceneObject& object = world.CreateObject(name, &parent);
  object.SetLayer(parent.Layer());
  object.transform.SetLocalPosition(position);
  return object;
}

platform::MeshRenderer& AddMesh(World& world, const char* name, const MaterialRef& material,
                                SceneObject& parent, const Shape& shape) {
  SceneObject& object = AddObject(world, name, parent, shape.position);
  object.transform.SetLocalScale(shape.scale);
  object.transform.SetLocalEuler(shape.euler);
  auto& renderer = object.AddComponent<platform::MeshRenderer>(shape.mesh);
  renderer.SetSharedMaterials({material});
  return renderer;
}

// A world canvas in the gate's x-y plane, facing the runner.
SceneObject& AddCanvas(World& world, const char* name, SceneObject& parent, Vec3 position,
                       Vec2 size) {
  SceneObject& canvas = AddObject(world, name, parent, position);
  canvas.transform.SetLocalScale(Vec3(kCanvasScale));
  canvas.AddComponent<platform::ScreenRect>(platform::RectLayout{.sizeDelta = size});
  platform::UiCanvas::AddTo(canvas, {.space = platform::CanvasSpace::World});
  return canvas;
}

platform::RectLayout Stretched() {
  return {.anchorMin = {0.0f, 0.0f}, .anchorMax = {1.0f, 1.0f}, .sizeDelta = {0.0f, 0.0f}};
}

// A band across the parent at `y` (0 bottom, 1 top) of height `height` in canvas units.
platform::RectLayout Band(float y, float height) {
  return {.anchorMin = {0.0f, y}, .anchorMax = {1.0f, y}, .sizeDelta = {0.0f, height}};
}

template <class Element, class... Args>
Element& AddElement(World& world, const char* name, SceneObject& parent,
                    const platform::RectLayout& layout, Args&&... args) {
  SceneObject& object = AddObject(world, name, parent, Vec3(0.0f));
  object.AddComponent<platform::ScreenRect>(layout);
  return object.AddComponent<Element>(std::forward<Args>(args)...);
}

platform::TextLabel& AddText(World& world, const char* name, SceneObject& parent,
                             const platform::RectLayout& layout, float fontSize) {
  auto& label = AddElement<platform::TextLabel>(world, name, parent, layout, "");
  label.fontSize = fontSize;
  label.color = kText;
  return label;
}

// The value panel, shown for every kind: its colour shows the sign and the lock.
void BuildPanel(World& world, SceneObject& gate, MultiplierGate& rules) {
  SceneObject& canvas = AddCanvas(world, "Panel", gate, {0.0f, kPanelMiddle, -0.12f}, kPanelSize);
  rules.gateImage = AddElement<platform::UiImage>(world, "Image", canvas, Stretched(), "panel");
  rules.T_Power = AddText(world, "Kind", canvas, Band(0.84f, 60.0f), kKindFont);
  rules.T_Level = AddText(world, "Value", canvas, Band(0.42f, 150.0f), kValueFont);
}

// The frame of fire-rate and range gates: posts and the outline board behind the panel.
SceneObject& BuildFrame(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& frame = AddObject(world, "Frame", gate, Vec3(0.0f));
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Post", p.post, frame,
            {.position = {side * (kGateWidth * 0.5f + 0.08f), 1.6f, 0.0f},
             .scale = {0.16f, 3.2f, 0.16f}});
  }
  rules.outline = AddMesh(
      world, "Outline", p.outline, frame,
      {.position = {0.0f, kPanelMiddle, 0.0f}, .scale = {kGateWidth, kPanelHeight + 0.2f, 0.1f}});
  return frame;
}

// The dial: a roller along the top edge that turns with the charge.
void BuildDial(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& dial = AddObject(world, "Dial", gate, {0.0f, kDialHeight, 0.0f});
  AddMesh(world, "Roller", p.dial, dial,
          {.mesh = MeshKind::Cylinder,
           .scale = {kDialDiameter, kGateWidth, kDialDiameter},
           .euler = {0.0f, 0.0f, 90.0f}});
  for (int i = 0; i < kDialStripes; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kDialStripes;
    SceneObject& spoke = AddObject(world, "Spoke", dial, Vec3(0.0f));
    spoke.transform.SetLocalEuler({degrees, 0.0f, 0.0f});
    AddMesh(world, "Stripe", p.dialStripe, spoke,
            {.position = {0.0f, kDialDiameter * 0.5f, 0.0f},
             .scale = {kGateWidth + 0.02f, 0.04f, 0.1f}});
  }
  rules.circleTable = dial;
}

// Planks across the panel's face. Each is its own body, held kinematic until it falls; they
// sit on the layer that meets nothing, so a falling plank only falls.
SceneObject& BuildPlanks(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& wooden = AddObject(world, "Wooden", gate, Vec3(0.0f));
  const float lowest = kPanelMiddle - kPanelHeight * 0.5f + 0.3f;
  const float pitch = (kPanelHeight - 0.6f) / (kPlanks - 1);
  for (int i = 0; i < kPlanks; ++i) {
    SceneObject& plank = AddObject(world, ("Plank " + std::to_string(i)).c_str(), wooden,
                                   {0.0f, lowest + pitch * static_cast<float>(i), -0.3f});
    plank.SetLayer(kExplodedLayer);
    plank.transform.SetLocalEuler({0.0f, 0.0f, kPlankTilt[static_cast<std::size_t>(i)]});
    const Vec3 size{kGateWidth - 0.1f, kPlankHeight, 0.1f};
    AddMesh(world, "Board", i % 2 == 0 ? p.wood : p.woodDark, plank, {.scale = size});
    for (const float side : {-1.0f, 1.0f}) {
      AddMesh(world, "Nail", p.metal, plank,
              {.mesh = MeshKind::Cylinder,
               .position = {side * (kGateWidth * 0.5f - 0.25f), 0.0f, -0.06f},
               .scale = {0.08f, 0.02f, 0.08f},
               .euler = {90.0f, 0.0f, 0.0f}});
    }
    plank.AddComponent<platform::BoxCollider>(
        platform::BoxCollider::Def{.size = size, .trigger = true});
    plank.AddComponent<platform::RigidBody>(platform::RigidBody::Def{.kinematic = true});
    rules.woodens.emplace_back(plank);
  }
  return wooden;
}

// A weapon gate's own look: posts in gold, a big gun over the gate, and above the panel its
// level label over the charge bar.
void BuildWeaponParts(World& world, SceneObject& gate, const Palette& p, MultiplierGate& rules) {
  SceneObject& group = AddObject(world, "WeaponGroup", gate, Vec3(0.0f));
  for (const float side : {-1.0f, 1.0f}) {
    AddMesh(world, "Post", p.gold, group,
            {.position = {side * (kGateWidth * 0.5f + 0.08f), 2.2f, 0.0f},
             .scale = {0.16f, 4.4f, 0.16f}});
  }
  SceneObject& gun = AddObject(world, "Gun", group, {0.0f, kGunHeight, 0.0f});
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

  SceneObject& canvas = AddCanvas(world, "WeaponCanvas", gate, {0.0f, kWeaponCanvasHeight, -0.12f},
                                  kWeaponCanvasSize);
  AddElement<platform::UiImage>(world, "ChargeBack", canvas, Stretched(), "bar").color =
      kChargeBack;
  auto& fill = AddElement<platform::UiImage>(world, "Charge", canvas, Stretched(), "bar");
  fill.color = kCharge;
  fill.fillMethod = platform::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  rules.fillImage = fill;
  rules.currentLevelText = AddText(world, "Level", canvas, Stretched(), kWeaponLevelFont);
  rules.weaponCanvas = canvas;
}

void BuildHealParticle(World& world, SceneObject& gate, MultiplierGate& rules) {
  SceneObject& effect = AddObject(world, "HealParticle", gate, {0.0f, kPanelMiddle, -0.4f});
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
  SceneObject& follower = AddObject(world, "SplineFollower", root, Vec3(0.0f));
  SceneObject& gate = AddObject(world, "Gate", follower, Vec3(0.0f));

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
  SceneObject& body = AddObject(world, "Ring", root, Vec3(0.0f));
  body.transform.SetLocalScale(Vec3(kRingDiameter));
  auto& mesh = body.AddComponent<platform::MeshRenderer>(MeshKind::Ring);
  mesh.SetSharedMaterials({ring});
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
  const auto ring = std::make_shared<platform::Material>("XpRing", kRingLevels.front());
  const auto trail = std::make_shared<platform::Material>("XpTrail", kTrailStart);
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

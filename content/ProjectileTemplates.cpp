#include "content/ProjectileTemplates.h"

#include <memory>
#include <string>

#include "combat/PooledParticle.h"
#include "combat/ProjectileController.h"
#include "content/Layers.h"
#include "content/MeshParts.h"
#include "content/TextOutline.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "player/FloatingMoneyTextLook.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::MeshKind;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using Shared = MeshParts::MaterialRef;

// Designer values of the shots. Speed and the runner's starting fire range together set how
// far ahead a gate is first reached: 15 units per second for a second of range is 15 units.
struct ShotDef {
  // Serves three times: as the template's name, the root object's name and the name of the body's
  // material.
  const char* name;
  MeshKind body;
  Vec3 bodyScale;
  Vec3 bodyEuler;
  // Measured on the root, so bodyEuler, which turns only the body mesh, does not turn this box.
  Vec3 colliderSize;
  float moveSpeed;
  bool rings;
};

// A quarter turn about x lays the capsule's y axis along z, the way of flight, so the box has its
// long side (0.7) in z as well.
constexpr ShotDef kPlainShot{"Projectile",
                             MeshKind::Capsule,
                             {0.25f, 0.3f, 0.25f},
                             {90.0f, 0.0f, 0.0f},
                             {0.35f, 0.35f, 0.7f},
                             15.0f,
                             false};
// Slower than the other two: one second of lifetime carries it 12 units instead of 15.
constexpr ShotDef kTunnelShot{"TunnelProjectile",
                              MeshKind::Sphere,
                              {0.32f, 0.32f, 0.32f},
                              {0.0f, 0.0f, 0.0f},
                              {0.4f, 0.4f, 0.4f},
                              12.0f,
                              false};
constexpr ShotDef kCircleShot{"RunnerCircleProjectile",
                              MeshKind::Sphere,
                              {0.28f, 0.28f, 0.28f},
                              {0.0f, 0.0f, 0.0f},
                              {0.4f, 0.4f, 0.4f},
                              15.0f,
                              true};

constexpr Color kPlainColor{1.0f, 0.55f, 0.1f, 1.0f};   // hot orange
constexpr Color kTunnelColor{0.8f, 0.3f, 1.0f, 1.0f};   // violet, the tunnel's own
constexpr Color kCircleColor{0.2f, 0.85f, 1.0f, 1.0f};  // cyan, as the circle door
constexpr Color kRingColor{0.3f, 1.0f, 0.95f, 1.0f};
// The pieces wait 1.5 behind their shown place, so each shows a quarter unit ahead of the last.
constexpr float kRingSpacing = 0.25f;
constexpr float kRingDiameter = 0.6f;

constexpr Color kGold{1.0f, 0.8f, 0.15f, 1.0f};
constexpr Color kGoldFaded{1.0f, 0.62f, 0.05f, 0.0f};
// The floating money text: big, gold, outlined in dark brown this many canvas units wide.
constexpr float kMoneyTextFont = 100.0f;
constexpr Vec2 kMoneyTextSize{360.0f, 130.0f};
constexpr float kMoneyOutline = 6.0f;

// The body comes first among the children: the collider fit grows its box from the first
// child's position, which should be the shot itself rather than a hidden piece.
SceneObject& BuildShot(World& world, const ShotDef& def, const Shared& bodyMaterial,
                       const Shared& ringMaterial) {
  SceneObject& root = world.CreateObject(def.name);
  root.SetLayer(kProjectileLayer);
  MeshParts::AddMesh(world, "Body", bodyMaterial, root,
                     {.mesh = def.body, .scale = def.bodyScale, .euler = def.bodyEuler});

  auto& collider = root.AddComponent<platform::BoxCollider>(
      platform::BoxCollider::Def{.size = def.colliderSize, .trigger = true});
  // Kinematic while pooled; a spawn lets it fly.
  auto& rigidBody = root.AddComponent<platform::RigidBody>(
      platform::RigidBody::Def{.kinematic = true, .gravity = false});
  auto& controller = root.AddComponent<ProjectileController>();
  controller.projectileRB = rigidBody;
  controller.boxCollider = collider;
  controller.moveSpeed = def.moveSpeed;
  if (def.rings) {
    // Rings are added in rising z and circlePieces keeps that order. Ring i waits at i x 0.25 -
    // kPieceStep, so ring 0 is at -kPieceStep and ring 4 at 1 - kPieceStep.
    for (int i = 0; i < ProjectileController::kPieceCount; ++i) {
      SceneObject& ring = MeshParts::AddMesh(world, "Ring " + std::to_string(i), ringMaterial, root,
                                             {.mesh = MeshKind::Ring,
                                              .position = {0.0f, 0.0f,
                                                           static_cast<float>(i) * kRingSpacing -
                                                               ProjectileController::kPieceStep},
                                              .scale = Vec3(kRingDiameter)})
                              .Owner();
      // Hidden from the start, so a newly built shot shows only its body.
      ring.SetActive(false);
      controller.circlePieces.emplace_back(ring);
    }
  }
  return root;
}

// The body's material is painted here rather than in the builder, so that the shots of one
// template share it. The builder captures its values by copy because it can run after this
// function has returned; def.name stays valid, as it points to a string literal.
platform::TemplateRef ShotTemplate(const ShotDef& def, Color color, const Shared& ringMaterial) {
  const Shared material = MeshParts::Paint(def.name, color);
  return platform::MakeTemplate(def.name,
                                [def, material, ringMaterial](World& world) -> SceneObject& {
                                  return BuildShot(world, def, material, ringMaterial);
                                });
}

// A single burst of 24 particles at time 0, within the cap of 32. Leaving drag aside, a particle
// thrown straight up at 3 units per second turns to fall after 3 / 9 = 0.33 seconds, one at 6
// after 0.67, so the slower ones rise and fall within their life of 0.5 to 0.8 seconds.
platform::ParticleSettings DollarBlast() {
  return {.duration = 0.5f,
          .looping = false,
          .playOnEnable = false,
          .bursts = {{.time = 0.0f, .count = 24}},
          .maxParticles = 32,
          .lifetimeMin = 0.5f,
          .lifetimeMax = 0.8f,
          .speedMin = 3.0f,
          .speedMax = 6.0f,
          .direction = {0.0f, 1.0f, 0.0f},
          .spreadDegrees = 70.0f,
          .emitRadius = 0.2f,
          .gravity = {0.0f, -9.0f, 0.0f},
          .drag = 0.5f,
          .startSize = 0.3f,
          .endSize = 0.08f,
          .startColor = kGold,
          .endColor = kGoldFaded,
          .seed = 7};
}

SceneObject& BuildMoneyText(World& world) {
  SceneObject& text = world.CreateObject("MoneyText");
  text.AddComponent<platform::ScreenRect>(platform::RectLayout{.sizeDelta = kMoneyTextSize});
  auto& label = text.AddComponent<platform::TextLabel>("+0$");
  label.fontSize = kMoneyTextFont;
  label.color = kGold;
  // The coin sits just left of the amount; the rules fade it as the first child.
  SceneObject& coin = world.CreateObject("Coin", &text);
  coin.AddComponent<platform::ScreenRect>(platform::RectLayout{.anchorMin = {0.0f, 0.5f},
                                                               .anchorMax = {0.0f, 0.5f},
                                                               .pivot = {1.0f, 0.5f},
                                                               .sizeDelta = Vec2(kMoneyTextFont)});
  auto& coinImage = coin.AddComponent<platform::UiImage>("coin");
  coinImage.color = kGold;
  // Gold over a dark outline reads on the gray track and the bright sky alike.
  TextOutline::AddTo(label, kMoneyOutline);
  // What a reused text is restored to, made with the text (a pool's warm-up) rather than at its
  // first show.
  text.AddComponent<PlayerController::FloatingMoneyTextLook>(&label, &coinImage);
  return text;
}

}  // namespace

ProjectileTemplates MakeProjectileTemplates() {
  const Shared rings = MeshParts::Paint("ShotRing", kRingColor);
  return {
      .projectile = ShotTemplate(kPlainShot, kPlainColor, rings),
      .tunnelProjectile = ShotTemplate(kTunnelShot, kTunnelColor, rings),
      .runnerCircleProjectile = ShotTemplate(kCircleShot, kCircleColor, rings),
      .dollarBlastParticle =
          platform::MakeTemplate("DollarBlast",
                                 [](World& world) -> SceneObject& {
                                   SceneObject& blast = world.CreateObject("DollarBlast");
                                   blast.AddComponent<platform::ParticleSystem>(DollarBlast());
                                   blast.AddComponent<PooledParticle>();
                                   return blast;
                                 }),
      .text_Money = platform::MakeTemplate("MoneyText", BuildMoneyText),
  };
}

}  // namespace Korvane::Content

/*
 * Builds the volley course in a world and reads two of its results afterwards. The constructor
 * works in a fixed order: the ledger, the two templates that capture it, the gates copied from one
 * template, then the pool warmed up from the other, and last the runner with its weapons. Gates,
 * projectiles and weapons all hold the same ledger, which is how launches, hits and expiries meet
 * in one score. AddPhysics stands apart from the constructor and sets which layers may touch.
 */
#include "bench/volley/workload/VolleyScene.h"

#include "bench/volley/workload/Gate.h"
#include "bench/volley/workload/HitLedger.h"
#include "bench/volley/workload/Projectile.h"
#include "bench/volley/workload/RunnerMotion.h"
#include "bench/volley/workload/VolleyRules.h"
#include "bench/volley/workload/Weapon.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/pool/ObjectPool.h"

namespace volley {

namespace {

// The builder captures the ledger by reference and runs whenever the template is built, so the
// ledger must outlive that use.
platform::TemplateRef GateTemplate(HitLedger& ledger) {
  return platform::MakeTemplate(
      "Gate", [&ledger](platform::World& world) -> platform::SceneObject& {
        platform::SceneObject& root = world.CreateObject("Gate");
        root.SetLayer(kGateLayer);
        root.AddComponent<platform::BoxCollider>(
            platform::BoxCollider::Def{.size = kGateSize, .trigger = true});
        platform::SceneObject& visual = world.CreateObject("Visual", &root);
        Gate& gate = root.AddComponent<Gate>();
        gate.ledger = ledger;
        gate.visual = visual;
        return root;
      });
}

platform::TemplateRef ProjectileTemplate(HitLedger& ledger) {
  return platform::MakeTemplate(
      "Projectile", [&ledger](platform::World& world) -> platform::SceneObject& {
        platform::SceneObject& root = world.CreateObject("Projectile");
        root.SetLayer(kProjectileLayer);
        root.AddComponent<platform::SphereCollider>(
            platform::SphereCollider::Def{.radius = kProjectileRadius, .trigger = true});
        // Kinematic and without gravity, because Projectile sets the position itself in each step
        // of its flight.
        root.AddComponent<platform::RigidBody>(
            platform::RigidBody::Def{.kinematic = true, .gravity = false});
        root.AddComponent<Projectile>().ledger = ledger;
        return root;
      });
}

// Lanes from -5 to +5, or the middle for a single weapon.
float LaneOf(int weapon, int weapons) {
  // Also keeps the division below from dividing by zero. Three weapons get the lanes -5, 0 and 5.
  if (weapons <= 1) {
    return 0.0f;
  }
  return -0.5f * kWeaponSpan +
         kWeaponSpan * static_cast<float>(weapon) / static_cast<float>(weapons - 1);
}

}  // namespace

// Runner and gates are not switched off here, which is why Gate checks the layer of whatever
// overlaps it.
void VolleyScene::AddPhysics(platform::World& world) {
  platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>();
  physics.SetLayersMeet(kProjectileLayer, kProjectileLayer, false);
  physics.SetLayersMeet(kGateLayer, kGateLayer, false);
  physics.SetLayersMeet(kRunnerLayer, kProjectileLayer, false);
}

VolleyScene::VolleyScene(platform::World& world, const VolleyConfig& config)
    : world_(world), config_(config) {
  // First, so that its physics step runs before every other one.
  ledger_ = &world_.CreateObject("Ledger").AddComponent<HitLedger>();
  gateTemplate_ = GateTemplate(*ledger_);
  projectileTemplate_ = ProjectileTemplate(*ledger_);
  BuildGates();
  BuildRunner();
}

void VolleyScene::BuildGates() {
  // Rounds up, so the gates never need more than 40 rows: 400 gates make 10 columns, 2000 make 50.
  // With no gates this is 0, but then the loop that divides by it does not run.
  const int columns = (config_.gates + kGateRows - 1) / kGateRows;
  gates_.reserve(static_cast<std::size_t>(config_.gates));
  for (int i = 0; i < config_.gates; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    // The halving is in whole numbers: one column stands at x 0, while 10 columns run from x -20
    // to 16.
    const platform::Vec3 centre(kGateColumnSpacing * static_cast<float>(column - columns / 2),
                                kRestHeight,
                                kFirstGateRow + kGateRowSpacing * static_cast<float>(row));
    platform::SceneObject& gate = world_.Copy(*gateTemplate_, centre, platform::kIdentityRotation);
    gates_.emplace_back(gate.FindComponent<Gate>());
  }
}

void VolleyScene::BuildRunner() {
  platform::ObjectPool* pool = world_.FindService<platform::ObjectPool>();
  // A shot lives 100 steps and a volley comes every 10, hence 10 per weapon, or 500 for the 50
  // weapons of stress. The number is kept as the baseline for ProjectilesMadeAfterSetup.
  pooled_ = config_.weapons * kPooledPerWeapon;
  if (pool != nullptr) {
    pool->Configure(projectileTemplate_,
                    {.returnStyle = platform::ReturnStyle::Park, .parkHeight = kParkHeight});
    pool->WarmUp(projectileTemplate_, pooled_);
  }
  // Room for two overlaps per pooled projectile in a step; beyond that the list would grow and
  // allocate during the measured frames.
  ledger_->Reserve(2 * pooled_);

  // Built as one piece: the collider joins the physics knowing every component it reports to.
  platform::World::BuildScope build(world_);
  // The build scope stays open until the function returns, so the weapon mounts below fall within
  // it too.
  platform::SceneObject& runner = world_.CreateObject("Runner");
  runner.SetLayer(kRunnerLayer);
  runner.transform.SetLocalPosition({0.0f, kRestHeight, 0.0f});
  runner.AddComponent<platform::BoxCollider>(platform::BoxCollider::Def{.size = kRunnerSize});
  runner.AddComponent<platform::RigidBody>(
      platform::RigidBody::Def{.kinematic = true, .gravity = false});
  runner.AddComponent<RunnerMotion>();
  for (int i = 0; i < config_.weapons; ++i) {
    platform::SceneObject& mount = world_.CreateObject("Weapon", &runner);
    // Local to the runner, so the weapons travel with it and only their lanes differ.
    mount.transform.SetLocalPosition({LaneOf(i, config_.weapons), 0.0f, 0.0f});
    Weapon& weapon = mount.AddComponent<Weapon>();
    weapon.ledger = *ledger_;
    weapon.projectile = projectileTemplate_;
  }
}

int VolleyScene::GatesHit() const {
  int hit = 0;
  for (const platform::Ref<Gate>& gate : gates_) {
    // The reference is tested before use, so a gate that no longer exists counts as not hit.
    hit += gate && gate->Hits() > 0 ? 1 : 0;
  }
  return hit;
}

int VolleyScene::ProjectilesMadeAfterSetup() const {
  const platform::ObjectPool* pool = world_.FindService<platform::ObjectPool>();
  // Without a pool nothing was warmed up, and subtracting the baseline would give a negative
  // count.
  if (pool == nullptr) {
    return 0;
  }
  // Zero means the warmed-up stock lasted the whole run.
  return pool->Counts(projectileTemplate_).created - pooled_;
}

}  // namespace volley

// Steady fire: the runner's weapon shooting from the object pool at 10 shots per second, the
// shots flying through the physics world into a capsule (recycled on the hit) or out of range
// (timed return), with the recoil tween rocking the weapon. One iteration is one frame, so the
// time column is µs per frame; the counter is heap allocations per frame once the pool is warm
// (target: 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "combat/ProjectileController.h"
#include "combat/WeaponController.h"
#include "content/ProjectileTemplates.h"
#include "economy/FinishCapsule.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"
#include "states/State.h"

namespace {

using Korvane::PlayerController::PlayerControllerSM;

class Running : public Korvane::Tools::States::State {
 public:
  std::string_view Name() const override { return "Move"; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}
};

enum Shot : int { kPlain, kCircle };

struct Range {
  bool target;
  Shot shot;
};

// The weapon on a runner that stands still, a capsule 6 units ahead (or nothing), and enough
// frames for the pool to hold every shot that is ever out at once.
struct FireScene {
  platform::testing::TestWorld world;
  Korvane::Content::ProjectileTemplates templates = Korvane::Content::MakeProjectileTemplates();
  Korvane::WeaponController* weapon = nullptr;

  explicit FireScene(const Range& range) {
    world.AddSystem<platform::ObjectPool>(world);
    world.AddSystem<platform::PhysicsWorld>();
    world.AddSystem<platform::TweenEngine>();
    {
      platform::World::BuildScope scope(world);
      platform::SceneObject& fx = world.CreateObject("FX");
      fx.AddComponent<Korvane::Main::FXManager>();
      for (const char* name : {"Rigid", "Soft"}) {
        world.CreateObject(name, &fx).AddComponent<platform::FeedbackPlayer>();
      }
      world.CreateObject("GameData").AddComponent<Korvane::Main::GameData>();
      platform::SceneObject& runner = world.CreateObject("Player");
      auto& player = runner.AddComponent<PlayerControllerSM>();
      player.SetEnabled(false);
      weapon = &runner.AddComponent<Korvane::WeaponController>();
      platform::SceneObject& gun = world.CreateObject("Gun", &runner);
      platform::SceneObject& model = world.CreateObject("Weapon", &gun);
      platform::SceneObject& muzzle = world.CreateObject("Muzzle", &runner);
      muzzle.transform.SetLocalPosition({0.0f, 1.0f, 0.5f});
      player.weaponCO = weapon;
      player.currentWeapon = model;
      player.runnerCircleProjectile = templates.runnerCircleProjectile;
      player.power = 4.0f;
      player.fireRate = 0.1f;
      player.fireRange = 1.0f;
      weapon->projectile =
          range.shot == kCircle ? templates.runnerCircleProjectile : templates.projectile;
      weapon->projectileSpawnPoint = muzzle;
      weapon->currentGunGo = gun;
      PlayerControllerSM::instance = player;
    }
    PlayerControllerSM::instance->ChangeState(std::make_shared<Running>());
    if (range.target) {
      platform::SceneObject& capsule = world.CreateObject("Capsule");
      capsule.transform.SetPosition({0.0f, 1.0f, 6.5f});
      capsule.AddComponent<platform::BoxCollider>(
          platform::BoxCollider::Def{.size = {2.0f, 2.0f, 0.5f}, .trigger = true});
      auto& hits = capsule.AddComponent<Korvane::FinishCapsule>();
      hits.totalHp = hits.currentHp = 1e9f;
    }
    weapon->EnableFire();
    world.Step(240);
  }
};

void SteadyFire(benchmark::State& state) {
  FireScene scene({.target = state.range(0) != 0, .shot = static_cast<Shot>(state.range(1))});
  const long long before = bench::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    scene.world.Step();
    ++frames;
  }
  const long long allocated = bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
}

}  // namespace

// Arguments: a capsule ahead (1) or none (0); the plain shot (0) or the ring shot (1).
BENCHMARK(SteadyFire)
    ->ArgNames({"target", "shot"})
    ->Args({1, kPlain})
    ->Args({0, kPlain})
    ->Args({1, kCircle})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

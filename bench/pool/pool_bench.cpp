// Spawn and return through a warm pool: a projectile-like template (root with two components
// and a child), handed out and taken back at once, and the same with timed returns falling due
// over stepped frames. Reports heap allocations per spawn (target: 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/testing/TestWorld.h"

namespace {

using platform::testing::TestWorld;

class Flight : public platform::Component {
 public:
  void OnSpawned() override { age = 0; }
  void OnReturned() override { ++trips; }
  int age = 0;
  int trips = 0;
};

class Marker : public platform::Component {};

platform::TemplateRef Projectile() {
  return platform::MakeTemplate("Projectile", [](platform::World& w) -> platform::SceneObject& {
    platform::SceneObject& root = w.CreateObject("Projectile");
    root.AddComponent<Flight>();
    root.AddComponent<Marker>();
    w.CreateObject("Ring", &root).AddComponent<Marker>();
    return root;
  });
}

// Every instance goes out once and lives through a frame, so its components have started.
void Warm(TestWorld& world, platform::ObjectPool& pool, const platform::TemplateRef& source,
          int count) {
  pool.WarmUp(source, count);
  std::vector<platform::SceneObject*> out;
  for (int i = 0; i < count; ++i) {
    out.push_back(&pool.Spawn(source, platform::Vec3(0.0f), platform::kIdentityRotation));
  }
  world.Step();
  for (platform::SceneObject* object : out) {
    pool.Return(*object);
  }
  world.Step();
}

void Report(benchmark::State& state, long long spawns, long long allocated) {
  state.counters["spawns_per_s"] =
      benchmark::Counter(static_cast<double>(spawns), benchmark::Counter::kIsRate);
  state.counters["allocs_per_spawn"] =
      spawns > 0 ? static_cast<double>(allocated) / static_cast<double>(spawns) : 0.0;
}

void SpawnAndReturn(benchmark::State& state) {
  const auto style = static_cast<platform::ReturnStyle>(state.range(0));
  TestWorld world;
  auto& pool = world.AddSystem<platform::ObjectPool>(world);
  const platform::TemplateRef projectile = Projectile();
  pool.Configure(projectile, {.returnStyle = style});
  Warm(world, pool, projectile, 1);
  const long long before = bench::AllocationCount();
  long long spawns = 0;
  for (auto _ : state) {
    platform::SceneObject& shot =
        pool.Spawn(projectile, {1.0f, 1.0f, 1.0f}, platform::kIdentityRotation);
    pool.Return(shot);
    ++spawns;
  }
  Report(state, spawns, bench::AllocationCount() - before);
}

// A steady volley: 20 shots per frame, each returned 0.5 s later, so 600 are out at a time.
void TimedReturnsOverFrames(benchmark::State& state) {
  constexpr int kPerFrame = 20;
  constexpr int kLive = kPerFrame * 31;
  TestWorld world;
  world.Time().fixedStep = 0.0f;
  auto& pool = world.AddSystem<platform::ObjectPool>(world);
  const platform::TemplateRef projectile = Projectile();
  Warm(world, pool, projectile, kLive);
  const auto frame = [&] {
    for (int i = 0; i < kPerFrame; ++i) {
      platform::SceneObject& shot =
          pool.Spawn(projectile, platform::Vec3(0.0f), platform::kIdentityRotation);
      pool.Return(shot, 0.5f);
    }
    world.Step();
  };
  for (int i = 0; i < 60; ++i) {
    frame();
  }
  const long long before = bench::AllocationCount();
  long long spawns = 0;
  for (auto _ : state) {
    frame();
    spawns += kPerFrame;
  }
  Report(state, spawns, bench::AllocationCount() - before);
  state.counters["grown"] = static_cast<double>(pool.Counts(projectile).created - kLive);
}

}  // namespace

BENCHMARK(SpawnAndReturn)
    ->Arg(static_cast<int>(platform::ReturnStyle::Deactivate))
    ->Arg(static_cast<int>(platform::ReturnStyle::Park))
    ->ArgName("park");
BENCHMARK(TimedReturnsOverFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

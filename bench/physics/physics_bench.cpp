// Physics step cost: moving trigger bodies against fixed triggers, with the heap allocations
// of each steady step counted (bench_support replaces the global allocation functions).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using platform::BoxCollider;
using platform::PhysicsWorld;
using platform::RigidBody;
using platform::SceneObject;
using platform::SphereCollider;
using platform::Vec3;
using platform::World;

constexpr float kStep = 0.02f;
constexpr int kPeriod = 100;  // steps before every body is back where it started

struct Mover {
  SceneObject* object;
  Vec3 base;
  float phase;
};

// `movers` sphere triggers (radius 0.2) sweeping sideways, 2 units each way, across a grid of
// `gates` fixed box triggers 4 units apart, so that contacts begin and end all the time. With
// `velocity`, the bodies are dynamic and their velocity is turned around every half period;
// otherwise they are kinematic and moved by their transforms each step.
struct Field {
  Field(int gates, int movers, bool velocity, bool filtered)
      : physics(world.AddSystem<PhysicsWorld>()) {
    world.Log().SetEcho(false);
    constexpr int kGateLayer = 8;
    constexpr int kMoverLayer = 9;
    if (filtered) {
      physics.SetLayersMeet(kGateLayer, kGateLayer, false);
      physics.SetLayersMeet(kMoverLayer, kMoverLayer, false);
    }
    const int columns = 20;
    for (int i = 0; i < gates; ++i) {
      SceneObject& gate = world.CreateObject("Gate");
      gate.SetLayer(kGateLayer);
      gate.transform.SetPosition(
          {4.0f * static_cast<float>(i % columns), 0, 4.0f * static_cast<float>(i / columns)});
      gate.AddComponent<BoxCollider>(BoxCollider::Def{.size = {1.5f, 2, 0.5f}, .trigger = true});
    }
    for (int i = 0; i < movers; ++i) {
      SceneObject& mover = world.CreateObject("Mover");
      mover.SetLayer(kMoverLayer);
      // Rows 0.8 apart, so movers never touch each other; every fifth row crosses gates.
      const Vec3 base(4.0f * static_cast<float>(i % columns) + 2.0f, 0,
                      0.8f * static_cast<float>(i / columns));
      mover.transform.SetPosition(base);
      mover.AddComponent<SphereCollider>(SphereCollider::Def{.radius = 0.2f, .trigger = true});
      mover.AddComponent<RigidBody>(
          RigidBody::Def{.kinematic = !velocity,
                         .gravity = false,
                         .velocity = {velocity ? 40.0f / kPeriod / kStep : 0, 0, 0}});
      movers_.push_back({&mover, base, static_cast<float>(i % 7)});
    }
  }

  void Step() {
    const int inPeriod = step % kPeriod;
    if (movers_.front().object->FindComponent<RigidBody>()->IsKinematic()) {
      const float t = 6.2831853f * static_cast<float>(inPeriod) / kPeriod;
      for (const Mover& mover : movers_) {
        mover.object->transform.SetPosition(mover.base +
                                            Vec3(2.0f * std::sin(t + mover.phase), 0, 0));
      }
    } else if (inPeriod == 0 || inPeriod == kPeriod / 2) {
      for (const Mover& mover : movers_) {
        RigidBody& body = *mover.object->FindComponent<RigidBody>();
        body.SetVelocity(-body.Velocity());
      }
    }
    physics.StepPhysics(world, kStep);
    ++step;
  }

  World world;
  PhysicsWorld& physics;
  std::vector<Mover> movers_;
  int step = 0;
};

void RunField(benchmark::State& state, bool velocity, bool filtered) {
  Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), velocity,
              filtered);
  for (int i = 0; i < 3 * kPeriod; ++i) {  // warm up: every container at its steady size
    field.Step();
  }
  std::size_t contacts = 0;
  long long stepAllocations = 0;  // inside the steps only, not the harness's own
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    field.Step();
    stepAllocations += bench::AllocationCount() - before;
    contacts += field.physics.ContactCount();
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["us_per_step"] =
      benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
  state.counters["allocs_per_step"] = static_cast<double>(stepAllocations) / steps;
  state.counters["contacts"] = static_cast<double>(contacts) / steps;
}

// Microseconds per step are the benchmark's own time column (Time, in us).
void KinematicTriggers(benchmark::State& state) {
  RunField(state, false, false);
}
void DynamicTriggers(benchmark::State& state) {
  RunField(state, true, false);
}
// The volley's shape: movers never test movers, gates never test gates.
void FilteredKinematicTriggers(benchmark::State& state) {
  RunField(state, false, true);
}

BENCHMARK(KinematicTriggers)->Args({200, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK(DynamicTriggers)->Args({200, 1000})->Unit(benchmark::kMicrosecond);
BENCHMARK(FilteredKinematicTriggers)
    ->Args({200, 1000})
    ->Args({2000, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

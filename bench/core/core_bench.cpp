// One frame of a scene of 10,000 objects with a per-frame component, and the same through a
// state machine forwarding to its state: ns per object per frame and heap allocations per steady
// frame (counted by a replaced global operator new). Then the unload of a scene of 40,000
// started per-frame components, which every level reload pays.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/AllocationCounter.h"
#include "platform/testing/TestWorld.h"
#include "states/StateMachine.h"

namespace {

using platform::testing::TestWorld;

class Spinner : public platform::Component {
 public:
  void OnFrame() override { angle += GetWorld().Time().frameTime * 90.0f; }
  float angle = 0.0f;
};

class Spin : public Korvane::Tools::States::State {
 public:
  std::string_view Name() const override { return "Spin"; }
  void OnStart() override {}
  void OnUpdate() override { angle += 1.5f; }
  void OnStop() override {}
  float angle = 0.0f;
};

class Machine : public Korvane::Tools::States::StateMachine {};

constexpr int kObjects = 10000;

template <class Setup>
void RunFrames(benchmark::State& state, Setup setup) {
  TestWorld world;
  world.Time().fixedStep = 0.0f;  // frames only: physics has its own benchmark
  for (int i = 0; i < kObjects; ++i) {
    setup(world.CreateObject("o"));
  }
  for (int i = 0; i < 60; ++i) {
    world.Step();
  }
  const long long before = bench::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    world.Step();
    ++frames;
  }
  const long long allocated = bench::AllocationCount() - before;
  state.counters["ns_per_object"] =
      benchmark::Counter(static_cast<double>(frames) * kObjects,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocated) / static_cast<double>(frames) : 0.0;
}

void PerFrameComponent(benchmark::State& state) {
  RunFrames(state, [](platform::SceneObject& o) { o.AddComponent<Spinner>(); });
}

void StateMachineForwarding(benchmark::State& state) {
  RunFrames(state, [](platform::SceneObject& o) {
    o.AddComponent<Machine>().ChangeState(std::make_shared<Spin>());
  });
}

void SceneUnload(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TestWorld world;
  world.Time().fixedStep = 0.0f;
  const int full = world.Scenes().Add("Full", [count](platform::World& w) {
    for (int i = 0; i < count; ++i) {
      w.CreateObject("o").AddComponent<Spinner>();
    }
  });
  const int empty = world.Scenes().Add("Empty", [](platform::World&) {});
  for (auto _ : state) {
    state.PauseTiming();
    world.LoadSceneNow(full);
    world.Step();  // started: every component is in the frame loop
    state.ResumeTiming();
    world.LoadSceneNow(empty);
  }
}

}  // namespace

BENCHMARK(PerFrameComponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(StateMachineForwarding)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneUnload)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

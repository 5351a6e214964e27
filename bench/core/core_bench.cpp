// One frame of a scene of 10,000 objects with a per-frame component, and the same through a
// state machine forwarding to its state. Reports ns per object per frame and heap
// allocations per steady frame (counted by a replaced global operator new).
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

}  // namespace

BENCHMARK(PerFrameComponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(StateMachineForwarding)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

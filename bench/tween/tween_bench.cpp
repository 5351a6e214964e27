// Tween engine costs: 10,000 endless decor tweens (the volley workload's decor), gates whose
// two-leg punch restarts on hits, and the same inside full world frames. Reports nanoseconds
// per tween per frame and heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "platform/testing/TestWorld.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void AddDecor(World& world, TweenEngine& tweens, int count) {
  for (int i = 0; i < count; ++i) {
    SceneObject& node = world.CreateObject("decor");
    const float x0 = i % 2 == 0 ? -8.0f : 8.0f;
    node.transform.SetLocalPosition(
        {x0, 0.0f, 200.0f * static_cast<float>(i) / static_cast<float>(count)});
    tweens.MoveLocalAxis(node, Axis::X, x0 + 1.0f,
                         {.duration = 1.5f,
                          .ease = Ease::InOutSine,
                          .loops = kEndless,
                          .loopMode = LoopMode::BackAndForth});
  }
}

TweenHandle Punch(TweenEngine& tweens, SceneObject& visual) {
  visual.transform.SetLocalScale(Vec3(1.0f));
  return tweens.Sequence()
      .Append(tweens.Scale(visual, Vec3(1.1f), {.duration = 0.1f, .ease = Ease::OutSine}))
      .Append(tweens.Scale(visual, Vec3(1.0f), {.duration = 0.1f, .ease = Ease::InSine}));
}

// The engine's update alone: 10,000 endless back-and-forth sine tweens of local x.
void BM_DecorAdvance(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  testing::TestWorld world(kFrame);
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  AddDecor(world, tweens, count);
  for (int i = 0; i < 120; ++i) {
    tweens.Advance(kFrame, kFrame);  // past the first reads of start values
  }
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    tweens.Advance(kFrame, kFrame);
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * count,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecorAdvance)->Arg(100)->Arg(1000)->Arg(10000);

// Gates re-punched while they still punch: each gate kills its running sequence and starts a
// new one every 6 frames (a hit), beside 10,000 decor tweens.
void BM_PunchRestarts(benchmark::State& state) {
  const auto gates = static_cast<int>(state.range(0));
  testing::TestWorld world(kFrame);
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  AddDecor(world, tweens, 10000);
  std::vector<SceneObject*> visuals;
  std::vector<TweenHandle> punches(static_cast<std::size_t>(gates));
  for (int i = 0; i < gates; ++i) {
    visuals.push_back(&world.CreateObject("visual"));
  }
  std::uint64_t frame = 0;
  const auto hit = [&] {
    for (int g = static_cast<int>(frame % 6); g < gates; g += 6) {
      tweens.Kill(punches[g]);
      punches[g] = Punch(tweens, *visuals[g]);
    }
    tweens.Advance(kFrame, kFrame);
    ++frame;
  };
  for (int i = 0; i < 120; ++i) {
    hit();
  }
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    hit();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * static_cast<double>(tweens.ActiveCount()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PunchRestarts)->Arg(400)->Arg(2000);

// Whole world frames with 10,000 decor tweens: the engine plus the frame loop around it.
void BM_DecorWorldFrame(benchmark::State& state) {
  testing::TestWorld world(kFrame);
  TweenEngine& tweens = world.AddSystem<TweenEngine>();
  AddDecor(world, tweens, 10000);
  world.Step(120);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    world.Step();
  }
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecorWorldFrame);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();

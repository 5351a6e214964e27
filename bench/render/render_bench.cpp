// Steady frames of the drawing data: looping particle effects at their particle cap, moving
// trails with follow cameras, and feedback players replaying punches. Reports time per frame
// and heap allocations per steady frame (counted by a replaced global operator new; the test
// world's haptics recorder growing its list of pulses shows up as a few per million frames).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/testing/TestWorld.h"

namespace {

using platform::testing::TestWorld;
using namespace platform;

class Drifter : public Component {
 public:
  void OnFrame() override { Owner().transform.TranslateWorld({0.1f, 0.0f, 0.3f}); }
};

// Plays its sibling feedback player every few frames.
class Replayer : public Component {
 public:
  void OnFrame() override {
    if (++frames_ % 7 == 0) {
      Owner().FindComponent<FeedbackPlayer>()->Play();
    }
  }

 private:
  int frames_ = 0;
};

template <class Setup>
void RunSteadyFrames(benchmark::State& state, Setup setup) {
  TestWorld world;
  world.Time().fixedStep = 0.0f;
  world.AddSystem<CameraDirector>();
  setup(world);
  world.StepSeconds(2.0f);  // every list at its longest
  const long long before = bench::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    world.Step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      frames > 0
          ? static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames)
          : 0.0;
}

void LoopingParticles(benchmark::State& state) {
  RunSteadyFrames(state, [&](World& world) {
    for (int i = 0; i < state.range(0); ++i) {
      world.CreateObject("fx").AddComponent<ParticleSystem>(
          ParticleSettings{.looping = true,
                           .ratePerSecond = 200.0f,
                           .maxParticles = 100,
                           .gravity = {0.0f, -9.8f, 0.0f},
                           .seed = static_cast<std::uint32_t>(i + 1)});
    }
  });
}
BENCHMARK(LoopingParticles)->Arg(10)->Arg(50);

void TrailsUnderFollowCameras(benchmark::State& state) {
  RunSteadyFrames(state, [&](World& world) {
    world.CreateObject("main").AddComponent<Camera>();
    SceneObject& runner = world.CreateObject("runner");
    runner.AddComponent<Drifter>();
    for (int i = 0; i < 4; ++i) {
      FollowCamera& rig = world.CreateObject("rig").AddComponent<FollowCamera>();
      rig.SetTargets(&runner);
      rig.positionDamping = {0.3f, 0.1f, 0.0f};
      rig.priority = i;
    }
    for (int i = 0; i < state.range(0); ++i) {
      SceneObject& ring = world.CreateObject("ring");
      ring.AddComponent<Drifter>();
      ring.AddComponent<TrailRenderer>().lifetime = 0.5f;
    }
  });
}
BENCHMARK(TrailsUnderFollowCameras)->Arg(100);

void ReplayedFeedback(benchmark::State& state) {
  RunSteadyFrames(state, [&](World& world) {
    world.CreateObject("main").AddComponent<Camera>();
    for (int i = 0; i < state.range(0); ++i) {
      SceneObject& object = world.CreateObject("Soft");
      object.AddComponent<FeedbackPlayer>(std::vector<FeedbackEffect>{
          ScalePunchEffect{.amount = Vec3(0.2f)}, HapticEffect{.delay = 0.05f},
          CameraShakeEffect{.delay = 0.02f}});
      object.AddComponent<Replayer>();
    }
  });
}
BENCHMARK(ReplayedFeedback)->Arg(100);

}  // namespace

BENCHMARK_MAIN();

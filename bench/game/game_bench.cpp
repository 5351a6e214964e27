// The game's frames, booted from the shipped levels (the whole frame: runner, weapon, pooled
// shots in the physics world, spinning obstacles, HUD, tweens), and a level's load.
//
// LevelPlayedByTheBot/N: level N played by the program's bot from its start screen to the
// success panel; per frame of the whole level the median and 99th percentile of the simulation
// time, and the heap allocations of the steady frames (after the level's first second; target:
// 0), with the most objects and the contacts of the level to tell the busiest.
//
// LevelLoad/N: the reload of the game scene on level N (as a restart or the next level does):
// the frame that reloads it and the first frame of the new scene, in ms. GameBoot: the same from
// nothing, with the game's install and every level file read.
//
// The held frames: the runner is held where it stands (its speed set to 0) once it is where the
// frame should be measured, so every iteration is the same kind of frame:
// - mid-run: on the first level's track before the spinning arm, shots flying out of range;
// - finish area: before the rows with the best bought fire rate and range, shots breaking
//   the capsules of one column, row after row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "app/balance/BalanceReport.h"
#include "bench/game/HeadlessGame.h"
#include "bench/game/LevelRun.h"
#include "bench/support/AllocationCounter.h"
#include "content/Game.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlotMultiplier.h"
#include "main/PreferenceKeys.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/Haptics.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerControllerSM.h"

namespace {

using Korvane::PlayerController::PlayerControllerSM;

constexpr float kFrame = 1.0f / 60.0f;

// A device that vibrates: the test world's own double records every pulse in a growing list,
// which a player's phone does not.
class Vibration final : public platform::Haptics {
 protected:
  void Emit(const platform::HapticPulse&) override {}
};
// Frames run at the measured spot before measuring, so pools and lists have grown.
constexpr int kSettleFrames = 600;

struct PlayingGame {
  platform::testing::TestWorld world;
  std::shared_ptr<platform::ScriptedInputBackend> touch =
      std::make_shared<platform::ScriptedInputBackend>();

  // The first level, started by a tap on its start screen.
  explicit PlayingGame(bool bestUpgrades) {
    if (bestUpgrades) {
      world.Preferences().SetFloat("FIRE RATE", 0.2f);
      world.Preferences().SetFloat("FIRE RANGE", 2.5f);
    }
    Korvane::Content::InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR,
                                          .haptics = std::make_shared<Vibration>(),
                                          .input = touch});
    world.Step(3);
    const platform::Vec3 start = world.FindObject("StartScreen")->transform.Position();
    touch->Tap(1, {start.x, start.y});
    world.Step(2);
  }

  static PlayerControllerSM& Player() { return *PlayerControllerSM::instance; }

  // Runs until the runner reaches `z`, then holds it there in the lane at `x`.
  void HoldAt(float z, float x) {
    platform::Transform& runner = Player().Owner().transform;
    while (runner.Position().z < z) {
      world.Step();
    }
    Player().moveSpeed = 0.0f;
    const platform::Vec3 local = runner.LocalPosition();
    runner.SetLocalPosition({x, local.y, local.z});
    world.Step(kSettleFrames);
  }

  std::size_t Capsules() const {
    return world.FindComponentsInScene<Korvane::FinishCapsule>().size();
  }

  // Also counts the capsules burst while measuring, and the allocations per burst.
  void Measure(benchmark::State& state) {
    const std::size_t capsules = Capsules();
    const long long before = bench::AllocationCount();
    for (auto _ : state) {
      world.RunFrame(kFrame);
    }
    const auto allocations = static_cast<double>(bench::AllocationCount() - before);
    const auto bursts = static_cast<double>(capsules - Capsules());
    state.counters["allocations/frame"] =
        benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    state.counters["bursts"] = bursts;
    state.counters["allocations/burst"] = bursts > 0.0 ? allocations / bursts : 0.0;
  }
};

void BM_MidRunFrame(benchmark::State& state) {
  PlayingGame game(false);
  game.HoldAt(24.0f, 0.0f);
  game.Measure(state);
}
BENCHMARK(BM_MidRunFrame);

void BM_FinishAreaFrame(benchmark::State& state) {
  PlayingGame game(true);
  const float finishZ = Korvane::FinishSlotMultiplier::instance->Owner().transform.Position().z;
  // In the column of capsules at x = -1, eight units before the first row.
  game.HoldAt(finishZ - 5.0f, -1.0f);
  game.Measure(state);
}
BENCHMARK(BM_FinishAreaFrame);

constexpr std::uint64_t kSeed = 1;

// The nearest-rank percentile.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) {
    return 0.0;
  }
  std::sort(values.begin(), values.end());
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void BM_LevelPlayedByTheBot(benchmark::State& state) {
  bench::LevelRunFigures figures;
  for (auto _ : state) {
    figures = bench::LevelRun::Play(static_cast<int>(state.range(0)), kSeed);
  }
  state.counters["median_us"] = Percentile(figures.frameMicros, 0.5);
  state.counters["p99_us"] = Percentile(figures.frameMicros, 0.99);
  state.counters["frames"] = static_cast<double>(figures.frameMicros.size());
  state.counters["panel"] = figures.reachedPanel ? 1.0 : 0.0;
  state.counters["steady_allocs"] = static_cast<double>(figures.steadyAllocations);
  state.counters["allocs/frame"] = figures.steadyFrames > 0
                                       ? static_cast<double>(figures.steadyAllocations) /
                                             static_cast<double>(figures.steadyFrames)
                                       : 0.0;
  state.counters["allocating_frames"] = figures.allocatingFrames;
  state.counters["first_allocating"] = figures.firstAllocatingFrame;
  state.counters["objects"] = static_cast<double>(figures.mostObjects);
  state.counters["contacts"] = figures.meanContacts;
  state.counters["most_contacts"] = static_cast<double>(figures.mostContacts);
}
BENCHMARK(BM_LevelPlayedByTheBot)
    ->DenseRange(1, app::BalanceReport::CountLevels(KORVANE_ASSETS_DIR))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_LevelLoad(benchmark::State& state) {
  bench::HeadlessGame game(static_cast<int>(state.range(0)), kSeed);
  platform::World& world = game.World();
  world.RunFrame(bench::HeadlessGame::kFrame);
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    world.LoadScene(Korvane::Content::kGameScene);
    world.RunFrame(bench::HeadlessGame::kFrame);
    world.RunFrame(bench::HeadlessGame::kFrame);
    const auto ended = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(ended - started).count());
  }
  state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_LevelLoad)
    ->DenseRange(1, app::BalanceReport::CountLevels(KORVANE_ASSETS_DIR))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The cold start for comparison: the game installed on a fresh world (every level file read),
// booted into the game scene of the first level, and that scene's first frame.
void BM_GameBoot(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeadlessGame game(1, kSeed);
    game.World().RunFrame(bench::HeadlessGame::kFrame);
  }
}
BENCHMARK(BM_GameBoot)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

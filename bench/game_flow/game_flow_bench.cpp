// Game flow costs: a steady frame of the booted game scene (HUD, frame-rate readout, managers)
// with its heap allocations, building a level layout, and a piece's parameter round trip.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <tuple>

#include "bench/support/AllocationCounter.h"
#include "content/Game.h"
#include "foundation/CORE.h"
#include "level_layout/LevelData.h"
#include "level_layout/LevelEditor.h"
#include "level_layout/PrefabJson.h"
#include "main/PreferenceKeys.h"
#include "platform/testing/TestWorld.h"

namespace {

using Korvane::Tools::LevelEditor::Field;

constexpr float kFrame = 1.0f / 60.0f;

void BootedGame(platform::testing::TestWorld& world) {
  world.Preferences().SetInt(Korvane::Main::PreferenceKeys::kFPS, 1);
  Korvane::Content::InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR});
  world.Step(5);
}

void BM_GameSceneSteadyFrame(benchmark::State& state) {
  platform::testing::TestWorld world;
  BootedGame(world);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    world.RunFrame(kFrame);
  }
  state.counters["allocations/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GameSceneSteadyFrame);

// The second layout (nine pieces), cleared and built again each time.
void BM_LoadLayout(benchmark::State& state) {
  platform::testing::TestWorld world;
  BootedGame(world);
  auto* loader = world.FindComponentInScene<Korvane::Tools::LevelEditor::LevelEditor>();
  loader->LevelData(
      world.Resources().Find<Korvane::Tools::LevelEditor::LevelData>("Levels/Level 1"));
  int loads = 0;
  for (auto _ : state) {
    loader->LoadData();
    // Destroyed pieces are reclaimed at the end of a frame; run one now and then, untimed.
    if (++loads % 64 == 0) {
      state.PauseTiming();
      world.RunFrame(kFrame);
      state.ResumeTiming();
    }
  }
  state.counters["pieces"] = static_cast<double>(loader->levelParent->transform.ChildCount());
}
BENCHMARK(BM_LoadLayout);

struct GateRecord {
  float Multiplier = 1.5f;
  int RequiredHitCount = 3;
  int Type = 1;
  bool canRightMove = true;
  std::vector<int> Values{1, 2, 3, 4, 5};
  static constexpr auto Fields() {
    return std::tuple{Field("Multiplier", &GateRecord::Multiplier),
                      Field("RequiredHitCount", &GateRecord::RequiredHitCount),
                      Field("Type", &GateRecord::Type, 0, 2),
                      Field("canRightMove", &GateRecord::canRightMove),
                      Field("Values", &GateRecord::Values)};
  }
};

void BM_ParametersRoundTrip(benchmark::State& state) {
  platform::testing::TestWorld world;
  GateRecord record;
  for (auto _ : state) {
    const std::string text = Korvane::Tools::LevelEditor::SavePrefabJson(record);
    benchmark::DoNotOptimize(Korvane::Tools::LevelEditor::LoadPrefabJson(record, text, "Gate"));
  }
}
BENCHMARK(BM_ParametersRoundTrip);

}  // namespace

BENCHMARK_MAIN();

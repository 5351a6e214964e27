// Levels played per second by the balance report's bot, headless at fixed 60 Hz steps, in one
// process: a fresh save of the level, the game booted with the program's services (SQLite
// preferences in a scratch folder, the seeded random numbers), the bot tapping, steering and
// claiming the wheel. Per shipped level; the report runs one such job per core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/balance/BalanceJob.h"
#include "app/balance/BalancePlayer.h"
#include "app/balance/BalanceReport.h"
#include "app/session/SessionOptions.h"

namespace {

void LevelPlayedByTheBot(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  app::SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("korvane-balance-bench-" + std::to_string(level));
  const app::BalanceJob job{.save = app::SaveKind::Fresh,
                            .run = 1,
                            .firstLevel = level,
                            .recorded = {.first = level, .last = level},
                            .seed = 1};
  int finished = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(scratch);
    app::BalancePlayer::Play(job, options, scratch,
                             [&finished](const std::optional<app::BalanceRow>& row) {
                               finished += row && row->Finished() ? 1 : 0;
                             });
  }
  std::filesystem::remove_all(scratch);
  state.counters["levels/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["finished"] =
      static_cast<double>(finished) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(LevelPlayedByTheBot)
    ->DenseRange(1, app::BalanceReport::CountLevels(KORVANE_ASSETS_DIR))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();

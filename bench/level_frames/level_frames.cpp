// The frames of whole levels played by the bot, as one line each: the median and 99th
// percentile of the simulation's frame time and the allocations of the steady frames. Built
// natively and for the web alike (scripts/bench-web runs both), so the two compare frame for
// frame. Usage: level_frames [LEVEL...]   (default: 9, the busiest)
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/game/LevelRun.h"

namespace {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) {
    return 0.0;
  }
  const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  for (int i = 1; i < argc; ++i) {
    levels.push_back(std::atoi(argv[i]));
  }
  if (levels.empty()) {
    levels.push_back(9);
  }
  for (const int level : levels) {
    const bench::LevelRunFigures figures = bench::LevelRun::Play(level, 1);
    fmt::print(
        "level {}: {} frames, median {:.2f} us, p99 {:.2f} us, steady allocations {} in "
        "{} frames{}\n",
        level, figures.frameMicros.size(), Percentile(figures.frameMicros, 0.5),
        Percentile(figures.frameMicros, 0.99), figures.steadyAllocations, figures.steadyFrames,
        figures.reachedPanel ? "" : " (the panel never showed)");
  }
  return 0;
}

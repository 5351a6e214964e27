/*
 * Splits a report into jobs and gives each a seed worked out from its own identity. Plan fills in
 * the jobs, calling JobSeed, which chains Mix over the report's seed, the run, the level and the
 * save kind. The same arguments therefore give the same plan.
 */
#include "app/balance/BalanceJob.h"

#include <fmt/format.h>

namespace app {

namespace {

// A 64-bit mix whose every output bit depends on every input bit, so that neighbouring runs
// and levels get unrelated seeds.
std::uint64_t Mix(std::uint64_t value) {
  value += 0x9E3779B97F4A7C15ULL;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
  return value ^ (value >> 31);
}

std::uint64_t JobSeed(std::uint64_t seed, SaveKind save, int run, int level) {
  // The save kind takes the lowest bit beside the level: fresh level 3 gives 6, and a carried
  // series, planned with level 0, gives 1.
  const std::uint64_t kind = save == SaveKind::Fresh ? 0 : 1;
  return Mix(Mix(Mix(seed) ^ static_cast<std::uint64_t>(run)) ^
             (static_cast<std::uint64_t>(level) << 1 | kind));
}

}  // namespace

std::string BalanceJob::Name() const {
  return save == SaveKind::Fresh ? fmt::format("fresh-level-{}-run-{}", recorded.first, run)
                                 : fmt::format("carried-run-{}", run);
}

std::vector<BalanceJob> BalanceJob::Plan(LevelRange levels, int runs, std::uint64_t seed) {
  std::vector<BalanceJob> jobs;
  for (int run = 1; run <= runs; ++run) {
    // The seed leaves out the range, so run 2 of the series keeps its seed whichever levels are
    // recorded. Play starts at level 1 even if recording starts later, because the save must grow
    // first.
    jobs.push_back({.save = SaveKind::Carried,
                    .run = run,
                    .firstLevel = 1,
                    .recorded = levels,
                    .seed = JobSeed(seed, SaveKind::Carried, run, 0)});
  }
  for (int run = 1; run <= runs; ++run) {
    for (int level = levels.first; level <= levels.last; ++level) {
      jobs.push_back({.save = SaveKind::Fresh,
                      .run = run,
                      .firstLevel = level,
                      .recorded = {.first = level, .last = level},
                      .seed = JobSeed(seed, SaveKind::Fresh, run, level)});
    }
  }
  return jobs;
}

}  // namespace app

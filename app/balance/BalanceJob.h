#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"
#include "app/balance/LevelRange.h"

namespace app {

// A share of a balance report that one process plays from start to end: a fresh save's single
// level, or a carried save's whole series from level 1, of which the levels in the report's
// range are recorded. Its seed comes from the report's seed, the run and the level alone, so
// no job depends on which others ran, or where.
struct BalanceJob {
  SaveKind save = SaveKind::Fresh;
  int run = 1;
  int firstLevel = 1;
  LevelRange recorded;
  std::uint64_t seed = 0;

  int LevelsToPlay() const { return recorded.last - firstLevel + 1; }
  // A name for its scratch folder: "fresh-level-3-run-2", "carried-run-2".
  std::string Name() const;

  // Every job of a report: for each run, one carried series, then one fresh level for each
  // level of the range. The series come first, as the longest.
  static std::vector<BalanceJob> Plan(LevelRange levels, int runs, std::uint64_t seed);
};

}  // namespace app

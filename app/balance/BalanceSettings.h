#pragma once

#include <filesystem>
#include <optional>

#include "app/balance/LevelRange.h"

namespace app {

// What --balance asks for: where the report goes, which levels, how many runs of each, and on
// how many processes at once.
struct BalanceSettings {
  static constexpr int kDefaultRuns = 3;
  static constexpr int kMostRuns = 1'000;
  static constexpr int kMostJobs = 512;

  std::filesystem::path folder;
  // Empty: every level of the assets.
  std::optional<LevelRange> levels;
  int runs = kDefaultRuns;
  // Empty: one process per core.
  std::optional<int> jobs;
};

}  // namespace app

/*
 * Condenses the rows into one summary per level and save kind, then flags the levels that stand
 * out. Medians and extremes come from finished runs only, while the run counts also include
 * timed-out and failed ones. The summaries are built first because every check reads them, and
 * their order by level is what makes neighbours in the list neighbours in the game. The checks
 * append flags independently, and a final sort groups them by level.
 */
#include "app/balance/BalanceVerdict.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace app {

namespace {

// Levels either side of one that make its trend.
constexpr std::size_t kNeighbours = 2;
constexpr int kFirstCarriedRowsLevel = 6;
constexpr int kFewestRowsLevel1 = 2;
constexpr int kMostRowsLevel1 = 4;
constexpr int kFewestRowsLater = 6;
constexpr int kMostRowsLater = 8;

// Takes a copy because it sorts: 120, 90, 100 gives 100, and 90, 100, 120, 200 gives 110. An empty
// list gives 0, so callers must tell "no data" from a real zero themselves.
double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0.0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

template <class Read>
double MedianOf(const std::vector<const BalanceRow*>& rows, Read read) {
  std::vector<double> values;
  values.reserve(rows.size());
  for (const BalanceRow* row : rows) {
    values.push_back(static_cast<double>(read(*row)));
  }
  return Median(std::move(values));
}

std::string_view SaveText(SaveKind save) {
  return save == SaveKind::Fresh ? "fresh save" : "carried save";
}

}  // namespace

BalanceVerdict::BalanceVerdict(const std::vector<BalanceRow>& rows) {
  Summarise(rows);
  FlagUnfinished();
  FlagPayouts(SaveKind::Fresh);
  FlagPayouts(SaveKind::Carried);
  FlagDesignMarks();
  // The sort is stable so that flags of one level stay in the order of the checks above:
  // unfinished, payouts, design marks.
  std::stable_sort(flags_.begin(), flags_.end(),
                   [](const LevelFlag& a, const LevelFlag& b) { return a.level < b.level; });
}

void BalanceVerdict::Summarise(const std::vector<BalanceRow>& rows) {
  // The map's key order puts levels ascending and, within a level, the fresh save before the
  // carried one. The pointers refer to the caller's rows and are used only during this call.
  std::map<std::pair<int, SaveKind>, std::vector<const BalanceRow*>> groups;
  for (const BalanceRow& row : rows) {
    groups[{row.level, row.save}].push_back(&row);
  }
  for (const auto& [key, group] : groups) {
    LevelSummary summary{.level = key.first, .save = key.second};
    std::vector<const BalanceRow*> finished;
    for (const BalanceRow* row : group) {
      // A level never reached was not played, so it is no run: one finished, one timed out and one
      // not reached make 2 runs, 1 finished.
      summary.runs += row->outcome == RunOutcome::NotReached ? 0 : 1;
      if (row->Finished()) {
        finished.push_back(row);
      }
    }
    summary.finished = static_cast<int>(finished.size());
    // With an empty range both iterators would be the end and must not be dereferenced.
    if (!finished.empty()) {
      const auto [lowest, highest] = std::minmax_element(
          finished.begin(), finished.end(),
          [](const BalanceRow* a, const BalanceRow* b) { return a->moneyEarned < b->moneyEarned; });
      summary.earnedLowest = (*lowest)->moneyEarned;
      summary.earnedHighest = (*highest)->moneyEarned;
    }
    summary.earned = MedianOf(finished, [](const BalanceRow& row) { return row.moneyEarned; });
    // The share is worked out per run and the median taken afterwards, which is not the same as
    // dividing two medians. A run that earned nothing counts as 0 instead of dividing by zero.
    summary.pickupShare = MedianOf(finished, [](const BalanceRow& row) {
      return row.moneyEarned > 0 ? static_cast<double>(row.moneyPickups) / row.moneyEarned : 0.0;
    });
    summary.rowReached = MedianOf(finished, [](const BalanceRow& row) { return row.rowReached; });
    summary.rowBurst = MedianOf(finished, [](const BalanceRow& row) { return row.rowBurst; });
    summary.levelTime = MedianOf(finished, [](const BalanceRow& row) { return row.levelTime; });
    summary.gatesTaken = MedianOf(finished, [](const BalanceRow& row) { return row.gatesTaken; });
    summary.gatesMissed = MedianOf(finished, [](const BalanceRow& row) { return row.gatesMissed; });
    summary.obstacleHits =
        MedianOf(finished, [](const BalanceRow& row) { return row.obstacleHits; });
    summary.weaponTier = MedianOf(finished, [](const BalanceRow& row) { return row.weaponTier; });
    for (const BalanceRow* row : finished) {
      summary.bestRow = std::max(summary.bestRow, row->rowReached);
      summary.lastRowBroken += row->rowBurst >= kLastRow ? 1 : 0;
    }
    summaries_.push_back(summary);
  }
}

// The pointer leads into this verdict's own list, so it is valid only as long as the verdict is;
// null means no row had that level and save.
const LevelSummary* BalanceVerdict::Find(int level, SaveKind save) const {
  for (const LevelSummary& summary : summaries_) {
    if (summary.level == level && summary.save == save) {
      return &summary;
    }
  }
  return nullptr;
}

std::vector<LevelFlag> BalanceVerdict::FlagsOf(int level) const {
  std::vector<LevelFlag> found;
  std::copy_if(flags_.begin(), flags_.end(), std::back_inserter(found),
               [level](const LevelFlag& flag) { return flag.level == level; });
  return found;
}

void BalanceVerdict::Flag(int level, FlagKind kind, std::string text) {
  flags_.push_back({.level = level, .kind = kind, .text = std::move(text)});
}

void BalanceVerdict::FlagUnfinished() {
  std::map<int, std::pair<int, int>> unfinished;  // level: runs not finished, runs played
  for (const LevelSummary& summary : summaries_) {
    // A new entry starts at zero for both counts, and the two save kinds add up: 3 of 3 finished
    // fresh and 1 of 3 carried gives "unfinished in 2 of 6 runs". Runs that never reached the
    // level add nothing, so a timeout does not flag the levels behind it.
    auto& [missed, played] = unfinished[summary.level];
    missed += summary.runs - summary.finished;
    played += summary.runs;
  }
  for (const auto& [level, counts] : unfinished) {
    if (counts.first > 0) {
      Flag(level, FlagKind::Unfinished,
           fmt::format("unfinished in {} of {} runs", counts.first, counts.second));
    }
  }
}

// Compares each level's median payout with the median of up to two levels on either side, within
// one save kind. Levels without a finished run or a payout are left out first, so the window
// closes over gaps: if level 4 is missing, level 5 is compared with 2, 3, 6 and 7.
void BalanceVerdict::FlagPayouts(SaveKind save) {
  std::vector<const LevelSummary*> levels;
  for (const LevelSummary& summary : summaries_) {
    if (summary.save == save && summary.finished > 0 && summary.earned > 0.0) {
      levels.push_back(&summary);
    }
  }
  // A single level has no neighbours; its trend would be 0 and the ratio below a division by zero.
  if (levels.size() < 2) {
    return;
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    std::vector<double> neighbours;
    // The index is unsigned, so subtracting near the start would wrap to a huge number; the first
    // level starts at 0 and looks only forward.
    for (std::size_t j = i >= kNeighbours ? i - kNeighbours : 0;
         j < std::min(levels.size(), i + kNeighbours + 1); ++j) {
      if (j != i) {
        neighbours.push_back(levels[j]->earned);
      }
    }
    const double trend = Median(std::move(neighbours));
    const double ratio = levels[i]->earned / trend;
    const LevelSummary& summary = *levels[i];
    if (ratio > kOutOfLine) {
      Flag(summary.level, FlagKind::PaysHigh,
           fmt::format("pays high on a {}: {:.0f}, {:.1f} times its neighbours' median {:.0f}",
                       SaveText(save), summary.earned, ratio, trend));
    } else if (ratio < 1.0 / kOutOfLine) {
      // The ratio is inverted for the text: 40 against a trend of 100 is a ratio of 0.4, written
      // as 2.5 times below. The high and low limits are reciprocals, so both directions are judged
      // by the same factor.
      Flag(summary.level, FlagKind::PaysLow,
           fmt::format("pays low on a {}: {:.0f}, {:.1f} times below its neighbours' median {:.0f}",
                       SaveText(save), summary.earned, 1.0 / ratio, trend));
    }
  }
}

void BalanceVerdict::FlagDesignMarks() {
  for (const LevelSummary& summary : summaries_) {
    // Without a finished run the medians are all 0, and a level time of 0 says nothing about the
    // level's length.
    if (summary.finished == 0) {
      continue;
    }
    const int level = summary.level;
    const std::string_view save = SaveText(summary.save);
    if (summary.levelTime < kShortestLevel || summary.levelTime > kLongestLevel) {
      Flag(level, FlagKind::Time,
           fmt::format("lasts {:.1f} s on a {} (the design: {:.0f}-{:.0f} s)", summary.levelTime,
                       save, kShortestLevel, kLongestLevel));
    }
    if (summary.pickupShare > kMostPickupShare) {
      Flag(level, FlagKind::PickupShare,
           fmt::format("pays {:.0f}% in pickups on a {} (the design: most in the finish area)",
                       summary.pickupShare * 100.0, save));
    }
    // Here the median row counts. With an even number of runs it can fall between two rows, such
    // as 3.5, which the general number format prints without trailing zeros.
    if (level == 1 && summary.save == SaveKind::Fresh &&
        (summary.rowReached < kFewestRowsLevel1 || summary.rowReached > kMostRowsLevel1)) {
      Flag(level, FlagKind::Rows,
           fmt::format("a new player stops at row {:g} (the design: {}-{})", summary.rowReached,
                       kFewestRowsLevel1, kMostRowsLevel1));
    }
    // Later levels are judged by the best run instead of the median, so one run inside the range
    // is enough unless another goes beyond it.
    if (level >= kFirstCarriedRowsLevel && summary.save == SaveKind::Carried &&
        (summary.bestRow < kFewestRowsLater || summary.bestRow > kMostRowsLater)) {
      Flag(level, FlagKind::Rows,
           fmt::format("the best carried run stops at row {} (the design: {}-{})", summary.bestRow,
                       kFewestRowsLater, kMostRowsLater));
    }
    // The allowed share is scaled by the finished runs, the same runs the broken rows were counted
    // in, so no division is needed.
    if (summary.lastRowBroken > kMostLastRowShare * summary.finished) {
      Flag(level, FlagKind::LastRow,
           fmt::format("row {} broken in {} of {} runs on a {} (the design: almost never)",
                       kLastRow, summary.lastRowBroken, summary.finished, save));
    }
  }
}

}  // namespace app

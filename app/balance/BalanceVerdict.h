#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceRow.h"

namespace app {

// One level with one kind of save over all its runs. The medians are of the finished runs.
struct LevelSummary {
  int level = 0;
  SaveKind save = SaveKind::Fresh;
  // Runs that played the level (those whose save never got there are not counted).
  int runs = 0;
  int finished = 0;
  double earned = 0.0;
  int earnedLowest = 0;
  int earnedHighest = 0;
  // Of the earnings, the part picked up on the track.
  double pickupShare = 0.0;
  double rowReached = 0.0;
  int bestRow = -1;
  double rowBurst = 0.0;
  double levelTime = 0.0;
  double gatesTaken = 0.0;
  double gatesMissed = 0.0;
  double obstacleHits = 0.0;
  double weaponTier = 0.0;
  // Runs that burst a capsule of the last row.
  int lastRowBroken = 0;
};

// Why a level stands out. The first three are the report's own flags, the design's pass marks
// are the rest.
enum class FlagKind { Unfinished, PaysHigh, PaysLow, Time, Rows, LastRow, PickupShare };

struct LevelFlag {
  int level = 0;
  FlagKind kind = FlagKind::Unfinished;
  std::string text;

  bool IsBalance() const {
    return kind == FlagKind::Unfinished || kind == FlagKind::PaysHigh || kind == FlagKind::PaysLow;
  }
};

// What the rows of a balance report say per level, and which levels stand out:
// - unfinished: a run of the level (either save) did not end at a capsule in time;
// - pays high or low: the median earnings of a save kind are more than kOutOfLine times above
//   or below the median of its neighbours' medians: the two levels before it and the two after
//   (fewer at the ends of the range; levels without a finished run left out), so that one
//   level out of line does not flag the levels beside it too;
// - the design's pass marks: median time within 40-60 s; pickups less than half the earnings;
//   level 1 on a fresh save stopping at rows 2-4 (the median run); the best run of a carried
//   save from level 6 on stopping at rows 6-8; the last row broken in at most one run in ten.
class BalanceVerdict {
 public:
  static constexpr double kOutOfLine = 1.5;
  static constexpr double kShortestLevel = 40.0;
  static constexpr double kLongestLevel = 60.0;
  static constexpr double kMostPickupShare = 0.5;
  static constexpr int kLastRow = 9;
  static constexpr double kMostLastRowShare = 0.1;

  explicit BalanceVerdict(const std::vector<BalanceRow>& rows);

  const std::vector<LevelSummary>& Summaries() const { return summaries_; }
  const std::vector<LevelFlag>& Flags() const { return flags_; }
  std::vector<LevelFlag> FlagsOf(int level) const;
  const LevelSummary* Find(int level, SaveKind save) const;

 private:
  void Summarise(const std::vector<BalanceRow>& rows);
  void FlagUnfinished();
  void FlagPayouts(SaveKind save);
  void FlagDesignMarks();
  void Flag(int level, FlagKind kind, std::string text);

  std::vector<LevelSummary> summaries_;
  std::vector<LevelFlag> flags_;
};

}  // namespace app

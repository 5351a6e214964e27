#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/balance/BalanceJob.h"
#include "app/balance/BalanceRow.h"
#include "app/balance/BalanceSettings.h"
#include "app/balance/BalanceVerdict.h"
#include "app/session/SessionOptions.h"

namespace app {

// --balance DIR: every level of the range played `runs` times by the bot, headless, from a
// fresh save and from a carried one, in child processes on every core at once (or --jobs).
// Writes DIR/balance.csv (a row per level and run), DIR/balance.svg (the chart) and
// DIR/balance.html (the chart, the flags and the tables), shows one progress bar on a terminal
// and prints the main table and the flags. The files do not depend on how many processes
// played: every job has its own seed and save.
class BalanceReport {
 public:
  static constexpr std::string_view kCsvFile = "balance.csv";
  static constexpr std::string_view kChartFile = "balance.svg";
  static constexpr std::string_view kPageFile = "balance.html";
  // The jobs' saves and logs while they play; a failed job's stay for a look.
  static constexpr std::string_view kRunsFolder = "runs";

  BalanceReport(const BalanceSettings& settings, const SessionOptions& session)
      : settings_(settings), session_(session) {}
  // 0 once every job has played and the files are written.
  int Run(std::ostream& out, std::ostream& err);

  // The levels an assets folder holds: "Level 1.json" on, up to the first one missing.
  static int CountLevels(const std::filesystem::path& assetsFolder);
  // The processes this program may run at once: the cores it may use.
  static int Cores();

 private:
  int PlayJob(const BalanceJob& job, int lines) const;
  // A failed row for every level a job was to record and did not.
  static void FillMissing(const BalanceJob& job, std::vector<BalanceRow>& rows);
  bool WriteFiles(const std::vector<BalanceRow>& rows, const BalanceVerdict& verdict,
                  LevelRange levels, std::ostream& err) const;

  const BalanceSettings& settings_;
  const SessionOptions& session_;
};

}  // namespace app

/*
 * Plans the balance jobs, plays them in a pool of worker processes and turns their rows into the
 * console summary and three files. A worker runs PlayJob and sends one text line per level; the
 * callback in Run parses those lines into the shared row list. After the pool ends, failed jobs
 * get their gaps filled, and the rows are sorted before the verdict, the table and the files are
 * made from them. Settings and session are held by reference, so both must outlive the report.
 */
#include "app/balance/BalanceReport.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ostream.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ostream>
#include <set>
#include <thread>

#include "app/balance/BalanceChart.h"
#include "app/balance/BalancePage.h"
#include "app/balance/BalancePlayer.h"
#include "app/balance/BalanceVerdict.h"
#include "app/balance/ProgressBar.h"
#include "app/balance/SummaryTable.h"
#include "app/balance/WorkerPool.h"
#include "app/common/DecimalNumber.h"

namespace app {

namespace {

// The two kinds of line a worker sends: this prefix followed by a CSV row, or the bare word below
// for a level played only to build up the save. The trailing space is part of the prefix that the
// reader cuts off.
constexpr std::string_view kRowLine = "row ";
constexpr std::string_view kLevelLine = "level";

bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
  // Closing flushes the buffer, so an error such as a full disk shows in the stream state only
  // after this; the check has to follow it.
  stream.close();
  if (!stream) {
    err << "korvane: " << file.string() << " cannot be written\n";
    return false;
  }
  return true;
}

// Rows arrive in whatever order the processes deliver them. Sorting by level, then save, then run
// makes the files independent of that timing.
bool RowOrder(const BalanceRow& a, const BalanceRow& b) {
  return std::tuple(a.level, a.save, a.run) < std::tuple(b.level, b.save, b.run);
}

// The child's error output goes to its log, so that the game's log lines of many processes
// never cross the progress bar.
void SendErrorsTo(const std::filesystem::path& log) {
  const int file = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // If the log cannot be opened, errors simply keep going to the inherited stream.
  if (file >= 0) {
    dup2(file, STDERR_FILENO);
    close(file);
  }
}

}  // namespace

// Counting stops at the first gap: with files for 1, 2 and 4 the result is 2. The error-code
// overload makes an unreadable folder count as no levels instead of throwing.
int BalanceReport::CountLevels(const std::filesystem::path& assetsFolder) {
  int count = 0;
  std::error_code error;
  while (std::filesystem::is_regular_file(
      assetsFolder / "levels" / fmt::format("Level {}.json", count + 1), error)) {
    ++count;
  }
  return count;
}

// The affinity mask comes first because it respects a limit set on this process, which can be
// lower than the machine's core count. The fallback may report 0 when the count is unknown, hence
// the floor of 1.
int BalanceReport::Cores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
    return CPU_COUNT(&cores);
  }
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

int BalanceReport::PlayJob(const BalanceJob& job, int lines) const {
  const std::filesystem::path folder = settings_.folder / kRunsFolder / job.Name();
  // Clears what an earlier run left under the same job name, so that the job cannot start from an
  // old save. This must precede the log redirection, as the log lives in this folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  SendErrorsTo(folder / "log.txt");
  BalancePlayer::Play(
      job, session_, folder / "data", [lines](const std::optional<BalanceRow>& row) {
        WorkerPool::WriteLine(
            lines, row ? std::string(kRowLine) + row->CsvLine() : std::string(kLevelLine));
      });
  return 0;
}

// Keeps the rows a job delivered before it failed and adds only the others: a job recording levels
// 6-10 that sent 6 and 7 gets failed rows for 8, 9 and 10.
void BalanceReport::FillMissing(const BalanceJob& job, std::vector<BalanceRow>& rows) {
  for (int level = job.recorded.first; level <= job.recorded.last; ++level) {
    const bool found = std::any_of(rows.begin(), rows.end(), [&](const BalanceRow& row) {
      return row.level == level && row.save == job.save && row.run == job.run;
    });
    if (!found) {
      rows.push_back({.level = level,
                      .run = job.run,
                      .save = job.save,
                      .seed = job.seed,
                      .outcome = RunOutcome::Failed});
    }
  }
}

bool BalanceReport::WriteFiles(const std::vector<BalanceRow>& rows, const BalanceVerdict& verdict,
                               LevelRange levels, std::ostream& err) const {
  const std::filesystem::path& folder = settings_.folder;
  std::string csv = BalanceRow::CsvHeader() + "\n";
  for (const BalanceRow& row : rows) {
    csv += row.CsvLine() + "\n";
  }
  const std::string svg = BalanceChart::Svg(rows, verdict, levels);
  const BalancePage::Heading heading{
      .title = "Korvane Runner: balance of levels " +
               (levels.Count() == 1 ? std::to_string(levels.first)
                                    : fmt::format("{}-{}", levels.first, levels.last)),
      .made = fmt::format("{} run{} of each level by the bot, headless, from a fresh save and "
                          "from a carried one; seed {}.",
                          settings_.runs, settings_.runs == 1 ? "" : "s", session_.Seed())};
  // Each result is stored before they are combined, so one failed write does not stop the others
  // and every failure gets its own message.
  const bool csvWritten = WriteText(folder / kCsvFile, csv, err);
  const bool svgWritten = WriteText(folder / kChartFile, svg, err);
  const bool pageWritten =
      WriteText(folder / kPageFile, BalancePage::Html(heading, svg, verdict, rows), err);
  return csvWritten && svgWritten && pageWritten;
}

int BalanceReport::Run(std::ostream& out, std::ostream& err) {
  const BalanceSettings& settings = settings_;
  const int available = CountLevels(session_.assetsFolder);
  if (available == 0) {
    err << "korvane: no levels in " << (session_.assetsFolder / "levels").string() << "\n";
    return 1;
  }
  const LevelRange levels = settings.levels.value_or(LevelRange{.first = 1, .last = available});
  if (levels.last > available) {
    err << fmt::format("korvane: --levels {}-{}: the assets hold levels 1-{}\n", levels.first,
                       levels.last, available);
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(settings.folder / kRunsFolder, error);
  if (error) {
    err << "korvane: " << settings.folder.string() << " cannot be made: " << error.message()
        << "\n";
    return 1;
  }

  const std::uint64_t seed = session_.Seed();
  const std::vector<BalanceJob> jobs = BalanceJob::Plan(levels, settings.runs, seed);
  // There is no use for more processes than jobs: 6 jobs on 16 cores give a width of 6.
  const int width = std::min(settings.jobs.value_or(Cores()), static_cast<int>(jobs.size()));
  std::vector<WorkerPool::Task> tasks;
  int levelsToPlay = 0;
  for (const BalanceJob& job : jobs) {
    // The task keeps a reference to the job, so the plan must stay alive and unmoved until the
    // pool has finished.
    tasks.push_back([this, &job](int lines) { return PlayJob(job, lines); });
    levelsToPlay += job.LevelsToPlay();
  }
  fmt::print(out,
             "balance: levels {}-{}, {} run{} each from a fresh and a carried save, seed {}, "
             "{} process{}\n",
             levels.first, levels.last, settings.runs, settings.runs == 1 ? "" : "s", seed, width,
             width == 1 ? "" : "es");
  out.flush();

  std::vector<BalanceRow> rows;
  ProgressBar progress(err, isatty(STDERR_FILENO) == 1, levelsToPlay, "levels played");
  const auto started = std::chrono::steady_clock::now();
  const std::vector<WorkerPool::Ended> ended =
      WorkerPool::Run(tasks, width, [&](std::size_t, std::string_view line) {
        if (line.starts_with(kRowLine)) {
          if (const auto row = BalanceRow::FromCsvLine(line.substr(kRowLine.size()))) {
            rows.push_back(*row);
          }
        }
        // Either kind of line stands for one level, so the bar also moves for levels that leave no
        // row.
        progress.Advance();
      });
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  progress.Finish();

  bool allPlayed = true;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::filesystem::path folder = settings.folder / kRunsFolder / jobs[i].Name();
    // Tasks were added in plan order, and results are matched to jobs by that same index.
    if (ended[i].succeeded) {
      std::filesystem::remove_all(folder, error);
      continue;
    }
    allPlayed = false;
    err << fmt::format("korvane: {} failed ({}); its log and save: {}\n", jobs[i].Name(),
                       ended[i].problem, folder.string());
    FillMissing(jobs[i], rows);
  }
  if (allPlayed) {
    // Plain remove deletes only an empty folder, so anything still inside keeps it in place; the
    // error is ignored because a leftover folder does not affect the report.
    std::filesystem::remove(settings.folder / kRunsFolder, error);
  }
  std::sort(rows.begin(), rows.end(), RowOrder);

  fmt::print(out, "played {} levels in {:.2f} s: {:.1f} levels per second\n\n", progress.Done(),
             elapsed.count(), elapsed.count() > 0.0 ? progress.Done() / elapsed.count() : 0.0);
  const BalanceVerdict verdict(rows);
  SummaryTable::WriteMarkdown(out, verdict);
  out << "\nflags:" << (verdict.Flags().empty() ? " none" : "") << "\n";
  for (const LevelFlag& flag : verdict.Flags()) {
    fmt::print(out, "  level {}: {}\n", flag.level, flag.text);
  }
  if (!WriteFiles(rows, verdict, levels, err)) {
    return 1;
  }
  fmt::print(out, "\nreport: {}, {}, {}\n", (settings.folder / kCsvFile).string(),
             (settings.folder / kChartFile).string(), (settings.folder / kPageFile).string());
  // A failed job still leads to a full report with its failed rows, but the exit code tells the
  // caller.
  return allPlayed ? 0 : 1;
}

}  // namespace app

#pragma once

#include <optional>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace app {

// What a kill test or a soak asks of the headless run: a set number of levels, marks of the run's
// phases and saves on standard error as they happen (to aim a kill at), a stop right after one
// save (where the kill lands), and each level's counts and memory at its load.
struct ReliabilityOptions {
  static constexpr int kMostLevels = 1'000'000;
  static constexpr int kMostSaves = 100'000'000;

  // Stop once this many levels have been played and the next one has loaded.
  std::optional<int> levels;
  bool marks = false;
  // After this many saved values (counted from 1), wait to be killed; inside a group of saves,
  // before the group is committed.
  std::optional<int> holdAfterSave;
  bool soakReport = false;
  // A disk that fills up, made on purpose for a kill test: after this many transactions are
  // written, the next `failingCommits` (every one when not given) fail as on a full disk.
  std::optional<int> failSavesAfter;
  std::optional<int> failingCommits;

  bool WatchesRun() const { return levels.has_value() || marks || soakReport; }

  // Adds the options to `cli`, each needing `headless`; they fill `options` as it parses.
  static void AddTo(CLI::App& cli, CLI::Option& headless, ReliabilityOptions& options);
};

}  // namespace app

/*
 * Registers the kill-test and soak options with CLI11, which fills a ReliabilityOptions as it
 * parses. Counts go through AddCount, which checks the text and stores the number; needs() links
 * the options, so one given without the option it builds on is refused. The parser keeps
 * references into options, which must stay alive and in place until parsing is over.
 */
#include "app/reliability/ReliabilityOptions.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

#include "app/common/DecimalNumber.h"

namespace app {

namespace {

// A whole decimal number from 1 to `highest` into `target`, refused as the other numbers are.
CLI::Option* AddCount(CLI::App& cli, const char* name, int highest, std::optional<int>& target,
                      const char* description) {
  // highest is captured by value because the check runs during parsing, after AddCount has
  // returned.
  const auto check = [highest](const std::string& text) {
    return DecimalNumber::Read(text, 1, static_cast<std::uint64_t>(highest)).problem;
  };
  return cli
      .add_option_function<std::string>(
          name,
          [highest, &target](const std::string& text) {
            // CLI11 runs the check before this callback, so the same text and range have already
            // been accepted and value can be dereferenced. The highest limit passed in is
            // 100,000,000, which fits an int.
            target = static_cast<int>(
                *DecimalNumber::Read(text, 1, static_cast<std::uint64_t>(highest)).value);
          },
          description)
      ->type_name("N")
      ->check(CLI::Validator(check, ""));
}

}  // namespace

void ReliabilityOptions::AddTo(CLI::App& cli, CLI::Option& headless, ReliabilityOptions& options) {
  AddCount(cli, "--play-levels", kMostLevels, options.levels,
           "With --headless: stop once N levels are played and the next has loaded (--frames "
           "still bounds the run)")
      ->needs(&headless);
  // The pointer is kept because the save options below need --marks, and through it --headless.
  CLI::Option* marks =
      cli.add_flag("--marks", options.marks,
                   "With --headless: write each phase of the run and each saved value to the "
                   "standard error as it happens, for kill tests to aim at")
          ->needs(&headless);
  AddCount(cli, "--hold-after-save", kMostSaves, options.holdAfterSave,
           "With --marks: after the N-th saved value, wait (up to a minute) for a kill test to "
           "kill the program there; at a value of a group of saves other than its last, wait "
           "before the group is committed")
      ->needs(marks);
  // Kept for the next option: --failing-commits needs this one, which needs --marks, which needs
  // --headless.
  CLI::Option* failing =
      AddCount(cli, "--fail-saves-after", kMostSaves, options.failSavesAfter,
               "With --marks: after N transactions of saves are written, fail the next ones as "
               "a full disk would (the run goes on from its values in memory)")
          ->needs(marks);
  AddCount(cli, "--failing-commits", kMostSaves, options.failingCommits,
           "With --fail-saves-after: how many attempts to write fail before the disk works "
           "again (default: all)")
      ->needs(failing);
  cli.add_flag("--soak-report", options.soakReport,
               "With --headless: print the object, tween and pool counts and the resident memory "
               "when each level loads")
      ->needs(&headless);
}

}  // namespace app

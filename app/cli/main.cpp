/*
 * Takes the program from its arguments to its exit code. main installs the signal handling, parses
 * the command line, passes the options to RunGame and settles the exit code after flushing the
 * output. RunGame locates the folders, loads a replay, tests the record file and locks the data
 * folder, answering 1 with a message when a step fails, and then starts the balance report or the
 * run of the chosen mode. The steps fill in the options as they go, so their order matters:
 * PrepareReplay digests the assets folder that RunGame has just located.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <span>

#include "app/balance/BalanceReport.h"
#include "app/cli/CommandLine.h"
#include "app/cli/ProgramFolders.h"
#include "app/reliability/DataFolderLock.h"
#include "app/reliability/StopSignals.h"
#include "app/replays/AssetDigest.h"
#include "app/replays/ReplayFile.h"
#include "app/runs/HeadlessRun.h"
#include "app/runs/ScreenshotRun.h"
#include "app/runs/WindowRun.h"

namespace {

// Reads and checks the --replay file against the assets the run will read, then takes the
// recording's seed, bot and steering, remote overrides and length; empty when it can be played,
// else why not.
std::string PrepareReplay(app::ProgramOptions& options) {
  app::ReplayFile::Reading reading = app::ReplayFile::Read(options.session.replayFile);
  if (reading.replay == nullptr) {
    return reading.refusal;
  }
  const app::ReplayFile& replay = *reading.replay;
  const app::AssetDigest assets = app::AssetDigest::OfFolder(options.session.assetsFolder);
  // The totals decide whether the replay is refused; DifferencesFrom only supplies the detail for
  // the message.
  if (assets.Total() != replay.assets.Total()) {
    return "it was recorded with other game data in the assets folder: " +
           assets.DifferencesFrom(replay.assets);
  }
  const std::uint64_t frames = replay.FrameCount();
  // A smaller --frames is allowed: for a recording of 900 frames, 300 is kept and 1000 is refused.
  if (options.run.frames.has_value() && static_cast<std::uint64_t>(*options.run.frames) > frames) {
    return fmt::format("it holds {} frames, fewer than --frames {}", frames, *options.run.frames);
  }
  options.run.frames = options.run.frames.value_or(static_cast<int>(frames));
  options.session.seed = replay.seed;
  options.session.bots.steer = replay.steer;
  options.session.bots.bot = replay.playerBot;
  options.session.remoteOverrides = replay.remoteOverrides;
  // Moving the pointer lets the session keep the recording after `reading` is gone.
  options.session.replay = std::move(reading.replay);
  return {};
}

// Works on its own copy of the options, since the located folders and the recording's values are
// written into it.
int RunGame(app::ProgramOptions options) {
  const app::ProgramFolders::Located located =
      app::ProgramFolders::Locate(options.session, app::ProgramFolders::RunningProgram());
  if (!located.folders.has_value()) {
    std::cerr << "korvane: " << located.problem << "\n";
    return 1;
  }
  options.session.assetsFolder = located.folders->assets;
  options.session.dataFolder = located.folders->data;
  if (!options.session.replayFile.empty()) {
    if (const std::string refusal = PrepareReplay(options); !refusal.empty()) {
      std::cerr << "korvane: cannot replay " << options.session.replayFile.string() << ": "
                << refusal << "\n";
      return 1;
    }
  }
  // A recording that could not be written at the end would be a whole run lost.
  if (!options.session.recordFile.empty() &&
      !std::ofstream(options.session.recordFile, std::ios::app)) {
    // The test opens the file for appending, which creates a missing file but leaves the contents
    // of an existing one alone.
    std::cerr << "korvane: the replay " << options.session.recordFile.string()
              << " cannot be written\n";
    return 1;
  }
  if (!options.balance.folder.empty()) {
    return app::BalanceReport(options.balance, options.session).Run(std::cout, std::cerr);
  }
  // A replay keeps its saved values in memory; every other run saves into the data folder.
  std::optional<app::DataFolderLock> lock;
  // The lock is declared outside this block so that it lasts until RunGame returns; inside, it
  // would be destroyed before the run began.
  if (options.session.replayFile.empty()) {
    lock.emplace(options.session.dataFolder);
    if (lock->Which() == app::DataFolderLock::State::TakenByAnother) {
      std::cerr << "korvane: the data folder " << options.session.dataFolder.string()
                << " is in use by another copy of the game; close that one or give this one "
                   "another --data-dir\n";
      return 1;
    }
    if (lock->Which() == app::DataFolderLock::State::NotAFile) {
      std::cerr << "korvane: the lock file " << lock->File().string() << " is " << lock->Found()
                << ", not a file, so it cannot keep a second copy of the game off these saves; "
                   "remove it, or give this copy another --data-dir\n";
      return 1;
    }
  }
  switch (options.run.mode) {
    case app::RunOptions::Mode::Headless:
      return app::HeadlessRun(options.run, options.session).Run(std::cout);
    case app::RunOptions::Mode::Screenshot:
      return app::ScreenshotRun(options.run, options.session).Run(std::cout);
    case app::RunOptions::Mode::Window:
      return app::WindowRun(options.run, options.session).Run(std::cerr);
  }
  // Reached only if the mode holds none of the listed values.
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes first so that the handling covers the parsing and the checks as well as the run.
  app::StopSignals::Install();
  const app::CommandLine::Result parsed = app::CommandLine::Parse(
      std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout, std::cerr);
  // Without options, Parse has already printed its text and only the exit code is left to pass on.
  const int exitCode = parsed.options.has_value() ? RunGame(*parsed.options) : parsed.exitCode;
  // A summary or help text that never arrived is a failed run, whatever the run said.
  if (!std::cout.flush()) {
    std::cerr << "korvane: the standard output cannot be written\n";
    return 1;
  }
  // The output has been flushed by now, so it is out even if EndByIt does not return.
  if (app::StopSignals::Asked()) {
    std::cerr << "korvane: ended by signal " << app::StopSignals::Which()
              << " after its saves were written\n";
    app::StopSignals::EndByIt();
  }
  return exitCode;
}

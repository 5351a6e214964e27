/*
 * Runs the game loop with a bot at the controls and turns each level into one callback. Play
 * writes the save before the session is built on the same folder, then steps bot, world and
 * recorder frame by frame until the job's last level is finished or one runs out of frames. Every
 * level from the job's first to its last gets one call, with a row or empty, so a listener can
 * count levels by calls.
 */
#include "app/balance/BalancePlayer.h"

#include "app/backends/HeadlessBackend.h"
#include "app/backends/RumbleHaptics.h"
#include "app/balance/LevelRecorder.h"
#include "app/bots/PlayerBot.h"
#include "app/runs/HeadlessRun.h"
#include "app/session/GameSession.h"
#include "main/PreferenceKeys.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace app {

void BalancePlayer::WriteFreshSave(const BalanceJob& job, const std::filesystem::path& dataFolder) {
  platform::SqlitePreferenceStore store{platform::DataFolder(dataFolder)};
  // The stored number is one below the first level to play: 6 for a job from level 7, 0 for one
  // from level 1.
  store.SetInt(Korvane::Main::PreferenceKeys::kLastLevel, job.firstLevel - 1);
  // Every player past the first level has finished the tutorial in it.
  if (job.firstLevel > 1) {
    store.SetInt(Korvane::Main::PreferenceKeys::kTutorialFinished, 1);
  }
}

void BalancePlayer::Play(const BalanceJob& job, const SessionOptions& program,
                         const std::filesystem::path& dataFolder, const LevelPlayed& played) {
  WriteFreshSave(job, dataFolder);
  SessionOptions options = program;
  options.dataFolder = dataFolder;
  options.seed = job.seed;

  HeadlessBackend backend;
  GameSession session(options, {.haptics = std::make_shared<RumbleHaptics>(backend)});
  platform::World& world = session.World();
  PlayerBot bot(world, *session.Input(), job.seed, nullptr);
  LevelRecorder recorder(world, session.Counts());

  const auto report = [&](BalanceRow row) {
    row.run = job.run;
    row.save = job.save;
    row.seed = job.seed;
    if (job.recorded.Holds(row.level)) {
      played(row);
    } else {
      played(std::nullopt);
    }
  };
  int level = job.firstLevel;
  while (true) {
    const int finishedBefore = bot.LevelsFinished();
    bot.BeforeFrame();
    if (bot.LevelsFinished() > finishedBefore) {
      report(recorder.Snapshot(RunOutcome::Finished));
      if (++level > job.recorded.last) {
        return;
      }
    } else if (recorder.FramesInLevel() > kMostFramesPerLevel) {
      BalanceRow row = recorder.Snapshot(RunOutcome::TimedOut);
      row.level = level;
      report(row);
      // The save cannot get past an unfinished level, so the rest are reported without being
      // played: with a last level of 10, a timeout at 8 adds calls for 9 and 10.
      while (++level <= job.recorded.last) {
        report(BalanceRow{.level = level, .outcome = RunOutcome::NotReached});
      }
      return;
    }
    world.RunFrame(HeadlessRun::kFrameTime);
    bot.AfterFrame();
    recorder.AfterFrame();
  }
}

}  // namespace app

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/balance/BalanceJob.h"
#include "app/balance/BalanceRow.h"
#include "app/session/SessionOptions.h"

namespace app {

// Plays one balance job in this process: the game headless at the headless run's fixed steps
// with the program's services and the bot, on a save in `dataFolder` (made fresh: the job's
// first level set, or nothing at all for a series from level 1). After each level it reports
// the level's row, or nothing for a level before the recorded ones.
class BalancePlayer {
 public:
  // A level that has not been claimed this long after its load is unfinished: four times the
  // longest the design allows.
  static constexpr std::int64_t kMostFramesPerLevel = 4 * 60 * 60;

  using LevelPlayed = std::function<void(const std::optional<BalanceRow>& row)>;

  static void Play(const BalanceJob& job, const SessionOptions& program,
                   const std::filesystem::path& dataFolder, const LevelPlayed& played);

 private:
  static void WriteFreshSave(const BalanceJob& job, const std::filesystem::path& dataFolder);
};

}  // namespace app

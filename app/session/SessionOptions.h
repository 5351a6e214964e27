#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bots/BotOptions.h"
#include "app/common/ProgramCommand.h"
#include "app/reliability/ReliabilityOptions.h"
#include "platform/services/SeededRandom.h"

namespace app {

class ReplayFile;

// What a game session is asked to be: its folders, remote overrides and seed, the commands it
// carries out on its own, and whether it records or replays.
struct SessionOptions {
  // --command-at FRAME:COMMAND: a program command carried out before that frame (from 1).
  struct TimedCommand {
    int frame = 1;
    ProgramCommand command;
  };

  // Empty: the user's data folder. Once the program has settled its folders, both are set.
  std::filesystem::path dataFolder;
  // Empty: share/korvane/assets beside the program's folder.
  std::filesystem::path assetsFolder;
  std::vector<std::string> remoteOverrides;
  std::optional<std::uint64_t> seed;
  bool debug = false;
  std::vector<TimedCommand> commands;
  // The run's bot, which a recording notes so that its replay plays with the same one.
  BotOptions bots;
  // --play-levels, --marks, --hold-after-save, --soak-report: for kill tests and soaks.
  ReliabilityOptions reliability;
  // --record FILE: the run is written there when it ends. --replay FILE: the run is that
  // recording's; once the program has read and checked it, `replay` holds it, and the seed,
  // the bot, the remote overrides and (unless given) the frames are the recording's.
  std::filesystem::path recordFile;
  std::filesystem::path replayFile;
  std::shared_ptr<const ReplayFile> replay;
  // The kind of run a recording was made in, for whoever reads it: "headless", "screenshot" or
  // "window".
  std::string recordedIn = "window";

  std::uint64_t Seed() const { return seed.value_or(platform::SeededRandom::kDefaultSeed); }
};

}  // namespace app

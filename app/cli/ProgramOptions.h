#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/balance/BalanceSettings.h"
#include "app/common/ProgramCommand.h"
#include "app/reliability/ReliabilityOptions.h"
#include "app/runs/ScreenshotPlan.h"

namespace app {

class ReplayFile;

// What the command line asked for.
struct ProgramOptions {
  enum class Mode { Window, Headless, Screenshot };
  // How the headless and screenshot runs' bot steers: not at all, or sweeping side to side.
  enum class Steer { None, Sine };

  // --command-at FRAME:COMMAND: a program command carried out before that frame (from 1).
  struct TimedCommand {
    int frame = 1;
    ProgramCommand command;
  };

  // --click-at FRAME:X,Y: a click of the window's mouse at that point (window points from the
  // top left) before that frame.
  struct TimedClick {
    int frame = 1;
    int x = 0;
    int y = 0;
  };

  static constexpr int kHeadlessFrames = 600;
  // Enough for the scene's start steps, the HUD's first layout and the camera to settle.
  static constexpr int kScreenshotFrames = 90;
  // The bound of a run that only takes --screenshot-at pictures: it ends once they are taken,
  // and a moment that never comes must not keep it going for ever.
  static constexpr int kShotFrames = 200'000;

  Mode mode = Mode::Window;
  // Frames to run in the headless and screenshot modes; empty: the mode's default.
  std::optional<int> frames;
  std::filesystem::path screenshotFile;
  // --screenshot-at MOMENT:FILE: pictures of chosen moments, offscreen or (--window) of the
  // window.
  std::vector<ScreenshotPlan::Shot> shots;
  std::vector<TimedCommand> commands;
  std::vector<TimedClick> clicks;
  // Empty: the user's data folder. Once the program has settled its folders, both are set.
  std::filesystem::path dataFolder;
  // Empty: share/korvane/assets beside the program's folder.
  std::filesystem::path assetsFolder;
  std::vector<std::string> remoteOverrides;
  std::optional<std::uint64_t> seed;
  Steer steer = Steer::None;
  bool debug = false;
  // --bot: the bot that plays as a player (PlayerBot) instead of the --steer pattern.
  bool bot = false;
  // --play-levels, --marks, --hold-after-save, --soak-report: for kill tests and soaks.
  ReliabilityOptions reliability;
  // --balance DIR: a folder here asks for the balance report instead of a game.
  BalanceSettings balance;
  // --record FILE: the run is written there when it ends. --replay FILE: the run is that
  // recording's; once the program has read and checked it, `replay` holds it, and the seed,
  // the steering, the remote overrides and (unless given) the frames are the recording's.
  std::filesystem::path recordFile;
  std::filesystem::path replayFile;
  std::shared_ptr<const ReplayFile> replay;

  int FramesToRun() const {
    if (mode != Mode::Screenshot) {
      return frames.value_or(kHeadlessFrames);
    }
    return frames.value_or(screenshotFile.empty() ? kShotFrames : kScreenshotFrames);
  }
};

}  // namespace app

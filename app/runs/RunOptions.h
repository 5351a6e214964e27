#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "app/runs/ScreenshotPlan.h"

namespace app {

// Which run the program makes of the game, for how long, and the pictures it takes.
struct RunOptions {
  enum class Mode { Window, Headless, Screenshot };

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
  std::vector<TimedClick> clicks;

  int FramesToRun() const {
    if (mode != Mode::Screenshot) {
      return frames.value_or(kHeadlessFrames);
    }
    return frames.value_or(screenshotFile.empty() ? kShotFrames : kScreenshotFrames);
  }

  // The mode as a recording names it.
  static std::string_view Name(Mode mode) {
    switch (mode) {
      case Mode::Headless:
        return "headless";
      case Mode::Screenshot:
        return "screenshot";
      case Mode::Window:
        return "window";
    }
    return "window";
  }
};

}  // namespace app

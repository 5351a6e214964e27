#pragma once

#include <iosfwd>

#include "app/cli/ProgramOptions.h"

namespace app {

// --headless: the game without a window at fixed 60 Hz steps, as fast as the machine allows,
// played by the bot, whose level events go to `out` as they happen, then a short summary.
class HeadlessRun {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit HeadlessRun(const ProgramOptions& options) : options_(options) {}
  // The exit code: 0 once the frames have run.
  int Run(std::ostream& out);

 private:
  const ProgramOptions& options_;
};

}  // namespace app

#pragma once

#include <iosfwd>

#include "app/runs/RunOptions.h"
#include "app/session/SessionOptions.h"

namespace app {

// --headless: the game without a window at fixed 60 Hz steps, as fast as the machine allows,
// played by the bot, whose level events go to `out` as they happen, then a short summary.
class HeadlessRun {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  HeadlessRun(const RunOptions& run, const SessionOptions& session)
      : run_(run), session_(session) {}
  // The exit code: 0 once the frames have run.
  int Run(std::ostream& out);

 private:
  const RunOptions& run_;
  const SessionOptions& session_;
};

}  // namespace app

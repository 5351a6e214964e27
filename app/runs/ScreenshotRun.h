#pragma once

#include <iosfwd>

#include "app/common/PixelSize.h"
#include "app/runs/RunOptions.h"
#include "app/session/SessionOptions.h"

namespace app {

// --screenshot FILE: the game offscreen (no display needed) at fixed 60 Hz steps, played by the
// same bot as --headless; the last frame is drawn and written as a PNG.
class ScreenshotRun {
 public:
  static constexpr PixelSize kSize{540, 960};
  static constexpr float kFrameTime = 1.0f / 60.0f;

  ScreenshotRun(const RunOptions& run, const SessionOptions& session)
      : run_(run), session_(session) {}
  // The exit code: 0 once the file is written.
  int Run(std::ostream& out);

 private:
  const RunOptions& run_;
  const SessionOptions& session_;
};

}  // namespace app

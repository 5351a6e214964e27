#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/backends/BackendListener.h"
#include "app/runs/RunOptions.h"
#include "app/session/SessionOptions.h"

namespace app {

class DebugOverlay;
class DrawSystem;
class GameSession;
struct Image;

// The default: the game in a desktop window, in real time, until the window is closed (or, with
// --frames, after that many frames; with --screenshot-at, once its pictures are written).
class WindowRun {
 public:
  WindowRun(const RunOptions& run, const SessionOptions& session) : run_(run), session_(session) {}
  // The exit code: 1 when no window can be opened (no display), with the reason on `err`; 0
  // when the player closes it.
  int Run(std::ostream& err);

 private:
  void HandleKey(ProgramKey key, GameSession& session, DebugOverlay& overlay, DrawSystem& draw);
  // F12's picture, as korvane-N.png in the working folder.
  void SaveScreenshot(const Image& image);

  const RunOptions& run_;
  const SessionOptions& session_;
  int screenshots_ = 0;
  bool screenshotAsked_ = false;
};

}  // namespace app

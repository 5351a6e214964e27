#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/BackendListener.h"
#include "app/ProgramOptions.h"

namespace app {

class DebugOverlay;
class DrawSystem;
class GameSession;

// The default: the game in a desktop window, in real time, until the window is closed.
class WindowRun {
 public:
  explicit WindowRun(const ProgramOptions& options) : options_(options) {}
  // The exit code: 1 when no window can be opened (no display), with the reason on `err`; 0
  // when the player closes it.
  int Run(std::ostream& err);

 private:
  void HandleKey(ProgramKey key, GameSession& session, DebugOverlay& overlay, DrawSystem& draw);
  void SaveScreenshot(DrawSystem& draw);

  const ProgramOptions& options_;
  int screenshots_ = 0;
};

}  // namespace app

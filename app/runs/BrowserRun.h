#pragma once

#include <memory>
#include <ostream>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "app/backends/SavedFiles.h"
#include "app/session/SessionOptions.h"

namespace app {

class BrowserBackend;
class DebugOverlay;
class DrawSystem;
class FrameBot;
class FrameRenderer;
class GameSession;
class InputRouter;
enum class ProgramKey;

// The game on a browser page: the window run's frame, one per animation callback of the
// browser. A hidden page pauses the game and writes the saves back at once; every frame that
// saved writes them back at its end.
class BrowserRun {
 public:
  explicit BrowserRun(SessionOptions options);
  ~BrowserRun();
  BrowserRun(const BrowserRun&) = delete;
  BrowserRun& operator=(const BrowserRun&) = delete;

  // Opens the canvas and starts the game; false, with why on `err`, where it cannot.
  bool Start(std::ostream& err);
  // One frame: the page's events, the game's step and its drawing.
  void Frame();

 private:
  void HandleKey(ProgramKey key);
  void PageHidden(bool hidden);

  SessionOptions options_;
  // The sounds and the mixer outlive the backend, whose sound output reads them.
  SoundBank sounds_;
  AudioMixer mixer_;
  SavedFiles saves_;
  std::unique_ptr<BrowserBackend> backend_;
  std::unique_ptr<FrameRenderer> renderer_;
  std::shared_ptr<DebugOverlay> overlay_;
  std::unique_ptr<GameSession> session_;
  DrawSystem* draw_ = nullptr;
  std::unique_ptr<InputRouter> router_;
  std::unique_ptr<FrameBot> bot_;
  double lastFrameAt_ = 0.0;  // ms, the page's clock
  bool restartClock_ = true;
  bool hidden_ = false;
  int frames_ = 0;
};

}  // namespace app

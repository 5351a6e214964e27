#include "web/BrowserRun.h"

#include <emscripten.h>

#include <utility>

#include "app/BotChoice.h"
#include "app/DebugOverlay.h"
#include "app/DrawSystem.h"
#include "app/FrameBot.h"
#include "app/GameSession.h"
#include "app/InputRouter.h"
#include "app/Renderer.h"
#include "platform/core/World.h"
#include "web/BrowserBackend.h"

namespace app {

namespace {

// Tells the page the first frame is on the canvas (it takes its loading screen away).
EM_JS(void, TellPageFirstFrame, (), {
  if (Module.onFirstFrame)
    Module.onFirstFrame();
});

}  // namespace

BrowserRun::BrowserRun(ProgramOptions options) : options_(std::move(options)) {}

BrowserRun::~BrowserRun() = default;

bool BrowserRun::Start(std::ostream& err) {
  std::string whyNot;
  backend_ = BrowserBackend::Open("#canvas", whyNot);
  if (backend_ == nullptr) {
    err << "korvane: the game cannot draw here: " << whyNot << "\n";
    return false;
  }
  backend_->StartAudio(mixer_);
  renderer_ = std::make_unique<Renderer>();
  overlay_ = std::make_shared<DebugOverlay>();
  session_ = std::make_unique<GameSession>(
      options_,
      ProgramServices{
          .backend = *backend_, .mixer = &mixer_, .sounds = &sounds_, .console = overlay_});
  platform::World& world = session_->World();
  world.Log().Info("{}", backend_->Description());
  draw_ = &world.AddSystem<DrawSystem>(*backend_, *renderer_, overlay_.get());
  router_ = std::make_unique<InputRouter>(session_->Input(), session_->Screen(),
                                          [this](ProgramKey key) { HandleKey(key); });
  router_->SetOverlay(overlay_.get());
  overlay_->SetCommandSink([this](const ProgramCommand& command) { session_->Command(command); });
  if (options_.bot) {
    bot_ = ChooseBot(options_, world, *session_->Input(), nullptr);
  }
  backend_->OnVisibilityChange([this](bool hidden) { PageHidden(hidden); });
  return true;
}

void BrowserRun::Frame() {
  if (paused_) {
    return;
  }
  backend_->FollowPageSize();
  backend_->PumpEvents(*router_);
  session_->SetWindow(backend_->WindowSize());
  const double now = emscripten_get_now();
  // The first frame, and the first after a pause, take one display frame of time.
  const double elapsed = std::exchange(restartClock_, false) ? 1000.0 / 60.0 : now - lastFrameAt_;
  lastFrameAt_ = now;
  if (bot_) {
    bot_->BeforeFrame();
  }
  const bool first = frames_++ == 0;
  session_->RunFrame(static_cast<float>(elapsed / 1000.0));
  if (bot_) {
    bot_->AfterFrame();
  }
  backend_->FeedAudio();
  saves_.WriteBackChanges();
  if (first) {
    TellPageFirstFrame();
  }
}

void BrowserRun::HandleKey(ProgramKey key) {
  switch (key) {
    case ProgramKey::Console:
      overlay_->Toggle();
      break;
    case ProgramKey::Restart:
      session_->Command(ProgramCommand::Restart());
      break;
    case ProgramKey::Settings:
      session_->Command(ProgramCommand::Settings());
      break;
    case ProgramKey::Screenshot:
      break;  // the browser's own screenshot serves
  }
}

void BrowserRun::PageHidden(bool hidden) {
  platform::World& world = session_->World();
  if (hidden && !paused_) {
    // Nothing runs while hidden; the game's clock stands still, and what was saved is made to
    // last now, in case the page is never shown again.
    timeScaleWhileShown_ = world.Time().timeScale;
    world.Time().timeScale = 0.0f;
    paused_ = true;
    saves_.WriteBack();
  } else if (!hidden && paused_) {
    world.Time().timeScale = timeScaleWhileShown_;
    paused_ = false;
    restartClock_ = true;
  }
}

}  // namespace app

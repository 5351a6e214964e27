#include "app/runs/BrowserRun.h"

#include <emscripten.h>

#include <utility>

#include "app/audio/MixerVolume.h"
#include "app/audio/SynthSoundOutput.h"
#include "app/backends/BrowserBackend.h"
#include "app/backends/InputRouter.h"
#include "app/backends/RumbleHaptics.h"
#include "app/bots/BotChoice.h"
#include "app/bots/FrameBot.h"
#include "app/devtools/DebugOverlay.h"
#include "app/gpu/FrameRenderer.h"
#include "app/runs/DrawSystem.h"
#include "app/session/GameSession.h"
#include "platform/core/World.h"

namespace app {

namespace {

// Tells the page the first frame is on the canvas (it takes its loading screen away).
// clang-format off
EM_JS(void, TellPageFirstFrame, (), {
  if (Module.onFirstFrame)
    Module.onFirstFrame();
});
// clang-format on

}  // namespace

BrowserRun::BrowserRun(SessionOptions options) : options_(std::move(options)) {}

BrowserRun::~BrowserRun() = default;

bool BrowserRun::Start(std::ostream& err) {
  std::string whyNot;
  backend_ = BrowserBackend::Open("#canvas", whyNot);
  if (backend_ == nullptr) {
    err << "korvane: the game cannot draw here: " << whyNot << "\n";
    return false;
  }
  backend_->StartAudio(mixer_);
  renderer_ = std::make_unique<FrameRenderer>();
  overlay_ = std::make_shared<DebugOverlay>();
  session_ = std::make_unique<GameSession>(
      options_, SessionDevices{.sound = std::make_shared<SynthSoundOutput>(sounds_, mixer_),
                               .volume = std::make_shared<MixerVolume>(mixer_),
                               .haptics = std::make_shared<RumbleHaptics>(*backend_),
                               .console = overlay_});
  platform::World& world = session_->World();
  world.Log().Info("{}", backend_->Description());
  draw_ = &world.AddSystem<DrawSystem>(*backend_, *renderer_, overlay_.get());
  router_ = std::make_unique<InputRouter>(session_->Input(), session_->Screen(),
                                          [this](ProgramKey key) { HandleKey(key); });
  router_->SetOverlay(overlay_.get());
  overlay_->SetCommandSink([this](const ProgramCommand& command) { session_->Command(command); });
  if (options_.bots.bot) {
    bot_ = ChooseBot(options_.bots, options_.Seed(), world, *session_->Input(), nullptr);
  }
  backend_->OnVisibilityChange([this](bool hidden) { PageHidden(hidden); });
  return true;
}

void BrowserRun::Frame() {
  if (hidden_) {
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
  if (hidden == hidden_) {
    return;
  }
  // The game's own pause for a player who went away (as a window losing its focus), so the
  // clock's speed comes back as it was; what was saved is made to last now, in case the page is
  // never shown again. No frame runs while the page is hidden.
  hidden_ = hidden;
  session_->SetAway(hidden);
  if (hidden) {
    saves_.WriteBack();
  } else {
    restartClock_ = true;
  }
}

}  // namespace app

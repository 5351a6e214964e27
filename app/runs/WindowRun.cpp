/*
 * Runs the game in a window in real time, pacing it by the display, by the game's own target frame
 * rate or by a replay's recorded times. Each pass pumps events, runs one session frame, presents
 * it, hands a capture to whoever asked for it, and then sleeps if the pace calls for it. Keys
 * reach HandleKey through the input router; those that change the game become session commands.
 * After the loop the session is finished first, and then the plan's pictures decide whether the
 * exit code is 1.
 */
#include "app/runs/WindowRun.h"

#include <chrono>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "app/audio/AudioMixer.h"
#include "app/audio/MixerVolume.h"
#include "app/audio/SoundBank.h"
#include "app/audio/SynthSoundOutput.h"
#include "app/backends/InputRouter.h"
#include "app/backends/RumbleHaptics.h"
#include "app/backends/SdlBackend.h"
#include "app/bots/BotChoice.h"
#include "app/devtools/DebugOverlay.h"
#include "app/devtools/LevelWatcher.h"
#include "app/gpu/FrameRenderer.h"
#include "app/reliability/StopSignals.h"
#include "app/runs/DrawSystem.h"
#include "app/runs/ScreenshotPlan.h"
#include "app/session/GameSession.h"
#include "platform/core/Log.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

int WindowRun::Run(std::ostream& err) {
  // The sounds and the mixer outlive the backend: its audio thread reads them until it closes.
  const SoundBank sounds;
  AudioMixer mixer;
  std::string whyNot;
  // Declared before the session, so it is destroyed after the devices and the draw system that
  // refer to it.
  std::unique_ptr<SdlBackend> backend = SdlBackend::Open(whyNot);
  if (backend == nullptr) {
    err << "korvane: no window can be opened here (" << whyNot
        << "); try --headless or --screenshot FILE\n";
    return 1;
  }
  backend->StartAudio(mixer);
  FrameRenderer renderer;
  auto overlay = std::make_shared<DebugOverlay>();
  GameSession session(session_, {.sound = std::make_shared<SynthSoundOutput>(sounds, mixer),
                                 .volume = std::make_shared<MixerVolume>(mixer),
                                 .haptics = std::make_shared<RumbleHaptics>(*backend),
                                 .console = overlay});
  platform::World& world = session.World();
  if (!session.CheckPlayable(std::cerr)) {
    return 1;
  }
  world.Log().Info("{}", backend->Description());
  auto& draw = world.AddSystem<DrawSystem>(*backend, renderer, overlay.get());
  // The handlers here and below hold references to locals of this method, so the router and the
  // overlay may call them only while Run is on the stack.
  InputRouter router(session.Input(), session.Screen(),
                     [&](ProgramKey key) { HandleKey(key, session, *overlay, draw); });
  router.SetOverlay(overlay.get());
  router.SetAwayHandler([&session](bool away) { session.SetAway(away); });
  overlay->SetCommandSink([&session](const ProgramCommand& command) { session.Command(command); });
  // A level file changed under a recording would make its replay play other data.
  if (session.IsRecording() || session.IsReplaying()) {
    world.Log().Info("Live level reload is off while a run is recorded or replayed");
  } else {
    world.AddSystem<LevelWatcher>(session_.assetsFolder / "levels");
  }

  // --bot: the demo, the bot playing in the window.
  const std::unique_ptr<FrameBot> bot =
      session_.bots.bot
          ? ChooseBot(session_.bots, session_.Seed(), world, *session.Input(), nullptr)
          : nullptr;
  ScreenshotPlan plan(run_.shots);
  bool written = true;
  int frame = 0;
  int pacedRate = -1;  // the target frame rate the loop is pacing for; -1: the display's
  Clock::time_point last = Clock::now();
  while (!StopSignals::Asked()) {
    for (const RunOptions::TimedClick& click : run_.clicks) {
      // `frame` is raised further down, so the coming frame is frame + 1: a click for frame 1 is
      // pushed on the first pass. It is pushed before the events are pumped, so that this same
      // pass can deliver it.
      if (click.frame == frame + 1) {
        backend->PushClick(click.x, click.y);
      }
    }
    if (!backend->PumpEvents(router)) {
      break;
    }
    // Asked on each pass, so a resized window reaches the layout before the next frame runs.
    session.SetWindow(backend->WindowSize());
    const Clock::time_point now = Clock::now();
    // Measured from one pass to the next, so the sleep at the end of the last pass counts as part
    // of the frame time.
    const std::chrono::duration<float> elapsed = now - last;
    last = now;
    ++frame;
    const bool pictured = plan.Wants(frame);
    if (pictured) {
      // The request must come before RunFrame, which draws the frame to be captured.
      draw.RequestCapture();
    }
    if (bot) {
      bot->BeforeFrame();
    }
    if (!session.RunFrame(elapsed.count())) {
      break;
    }
    if (bot) {
      bot->AfterFrame();
    }
    backend->Present();
    // One capture can serve both the plan and the screenshot key when they fall on the same frame.
    if (const std::optional<Image> image = draw.TakeCapture()) {
      if (pictured) {
        written = plan.Write(*image, frame, err) && written;
      }
      // Reading the flag also clears it, so one key press saves one picture.
      if (std::exchange(screenshotAsked_, false)) {
        SaveScreenshot(*image);
      }
    }
    plan.Watch(world, frame);
    // AllTaken is true for a plan without shots; without the IsEmpty check an ordinary game would
    // close after its first frame.
    if ((!plan.IsEmpty() && plan.AllTaken()) ||
        (run_.frames.has_value() && frame >= *run_.frames)) {
      break;
    }

    // A replay keeps its recorded pace, whatever the game asks for.
    if (session.IsReplaying()) {
      // 0 marks the replay's own pacing. The value starts at -1, so the first pass turns vsync off
      // and later passes leave it alone.
      if (std::exchange(pacedRate, 0) != 0) {
        backend->SetVsync(false);
      }
      // Counted from the start of this frame: a recorded time of 0.02 s wakes the loop 20 ms after
      // `now`. When the frame itself took longer, the time is already past and there is no wait.
      std::this_thread::sleep_until(now + std::chrono::duration<double>(session.LastFrameTime()));
      continue;
    }
    // A target frame rate of its own turns the display's pacing off and sleeps instead.
    const int target = world.Time().targetFrameRate;
    // The backend is told only of a change. At the initial -1 nothing is set, and vsync stays as
    // the backend opened it; a later 0 or less turns it back on.
    if (target != pacedRate) {
      pacedRate = target;
      backend->SetVsync(target <= 0);
    }
    if (target > 0) {
      // Waking 200 microseconds early leaves room for the sleep to overrun: at a target of 60 the
      // loop wakes about 16.47 ms after `now` instead of 16.67 ms.
      std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / target) -
                                    std::chrono::microseconds(200));
    }
  }
  // The recording is written even when a picture is missing.
  const int finished = session.FinishRun(err);
  if (!plan.AllTaken()) {
    err << "korvane: no picture of " << plan.Missing() << ": the window closed after " << frame
        << " frames before that moment came\n";
    return 1;
  }
  if (const std::string left = plan.Left(); !left.empty()) {
    err << "korvane: the picture of " << left
        << " was drawn after the game had left that moment; take it fewer frames on\n";
    return 1;
  }
  return written ? finished : 1;
}

// Restart and Settings go through the session's command queue, so they take effect at the start of
// a frame, enter a recording and are refused during a replay. The console and the screenshot leave
// the queue alone.
void WindowRun::HandleKey(ProgramKey key, GameSession& session, DebugOverlay& overlay,
                          DrawSystem& draw) {
  switch (key) {
    case ProgramKey::Console:
      overlay.Toggle();
      break;
    case ProgramKey::Screenshot:
      // The flag tells the loop that the coming capture is for a file of its own, since the plan
      // requests captures from the same draw system.
      screenshotAsked_ = true;
      draw.RequestCapture();
      break;
    case ProgramKey::Restart:
      session.Command(ProgramCommand::Restart());
      break;
    case ProgramKey::Settings:
      session.Command(ProgramCommand::Settings());  // Esc works the HUD's settings switch
      break;
  }
}

void WindowRun::SaveScreenshot(const Image& image) {
  // The count is raised first, so the names begin at korvane-1.png; a failed write still uses up
  // its number.
  const std::filesystem::path file =
      std::filesystem::current_path() / ("korvane-" + std::to_string(++screenshots_) + ".png");
  if (image.WritePng(file)) {
    platform::LogInfo("screenshot saved: {}", file.string());
  }
}

}  // namespace app

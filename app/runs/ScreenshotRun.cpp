/*
 * Plays the game offscreen with a bot at a fixed time step, draws just the frames to be pictured,
 * and turns the outcome into an exit code. Each pass of the loop asks the plan about the coming
 * frame, runs it, hands over the capture and then lets the plan watch the world. A missing, late
 * or unwritten picture makes the code 1, even when the session itself finished well.
 */
#include "app/runs/ScreenshotRun.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <iostream>
#include <ostream>

#include "app/backends/OffscreenBackend.h"
#include "app/backends/RumbleHaptics.h"
#include "app/bots/BotChoice.h"
#include "app/devtools/DebugOverlay.h"
#include "app/gpu/FrameRenderer.h"
#include "app/reliability/StopSignals.h"
#include "app/runs/DrawSystem.h"
#include "app/runs/ScreenshotPlan.h"
#include "app/session/GameSession.h"
#include "platform/core/Log.h"

namespace app {

int ScreenshotRun::Run(std::ostream& out) {
  // Declared before the session, so it is destroyed after the draw system and the haptics built on
  // it.
  std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Open(kSize);
  if (backend == nullptr) {
    return 1;
  }
  FrameRenderer renderer;
  auto overlay = std::make_shared<DebugOverlay>();
  GameSession session(session_,
                      {.haptics = std::make_shared<RumbleHaptics>(*backend), .console = overlay});
  platform::World& world = session.World();
  if (!session.CheckPlayable(std::cerr)) {
    return 1;
  }
  world.Log().Info("{}", backend->Description());
  session.SetWindow(backend->WindowSize());
  auto& draw = world.AddSystem<DrawSystem>(*backend, renderer, overlay.get());

  // Only the frames pictured are drawn: the others only bring the scene to their moments.
  const std::unique_ptr<FrameBot> bot =
      ChooseBot(session_.bots, session_.Seed(), world, *session.Input(), nullptr);
  ScreenshotPlan plan(run_.shots);
  const bool lastFrame = !run_.screenshotFile.empty();
  const int frames = run_.FramesToRun();
  bool written = true;
  int frame = 0;
  // The last-frame picture needs the full count of frames; without it the loop ends as soon as the
  // plan has its pictures, or at once when it has none to take.
  while (frame < frames && (lastFrame || !plan.AllTaken()) && !StopSignals::Asked()) {
    ++frame;
    // Settled before RunFrame, since the drawing happens inside it: with a shot planned for frame
    // 121 and 600 frames to run plus a last-frame file, frames 121 and 600 are drawn.
    draw.enabled = plan.Wants(frame) || (lastFrame && frame == frames);
    if (draw.enabled) {
      draw.RequestCapture();
    }
    bot->BeforeFrame();
    // False means that a replay has no recorded frame left.
    if (!session.RunFrame(kFrameTime)) {
      break;
    }
    bot->AfterFrame();
    if (const std::optional<Image> image = draw.TakeCapture()) {
      // Write stands first in the condition so that it still runs after an earlier picture has
      // failed.
      written = plan.Write(*image, frame, out) && written;
      if (lastFrame && frame == frames) {
        if (!image->WritePng(run_.screenshotFile)) {
          return 1;
        }
        fmt::print(out, "screenshot: {} ({}x{}) after {} frames\n", run_.screenshotFile.string(),
                   image->size.width, image->size.height, frames);
        fmt::print(out, "drawn: {} draw calls, {} meshes\n", renderer.LastFrame().drawCalls,
                   renderer.LastFrame().meshes);
      }
    }
    plan.Watch(world, frame);
  }
  // The recording is written even when a picture is missing.
  const int finished = session.FinishRun(out);
  if (!plan.AllTaken()) {
    std::cerr << "korvane: no picture of " << plan.Missing() << ": the run ended after " << frame
              << " frames before that moment came\n";
    return 1;
  }
  if (const std::string left = plan.Left(); !left.empty()) {
    std::cerr << "korvane: the picture of " << left
              << " was drawn after the game had left that moment; take it fewer frames on\n";
    return 1;
  }
  return written ? finished : 1;
}

}  // namespace app

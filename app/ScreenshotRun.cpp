/*
 * Plays a fixed number of frames offscreen with a bot at the controls, saves the last one as a PNG
 * and prints a line about it. The draw system stays disabled until that last frame, so the earlier
 * ones only advance the game.
 */
#include "app/ScreenshotRun.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <ostream>

#include "app/BotChoice.h"
#include "app/DebugOverlay.h"
#include "app/DrawSystem.h"
#include "app/GameSession.h"
#include "app/OffscreenBackend.h"
#include "app/Renderer.h"
#include "platform/core/Log.h"

namespace app {

int ScreenshotRun::Run(std::ostream& out) {
  std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Open(kSize);
  if (backend == nullptr) {
    return 1;
  }
  Renderer renderer;
  auto overlay = std::make_shared<DebugOverlay>();
  // Declared after the backend and renderer, so it is destroyed before them.
  GameSession session(
      options_, {.backend = *backend, .mixer = nullptr, .sounds = nullptr, .console = overlay});
  platform::World& world = session.World();
  world.Log().Info("{}", backend->Description());
  session.SetWindow(backend->WindowSize());
  auto& draw = world.AddSystem<DrawSystem>(*backend, renderer, overlay.get());

  // Only the last frame is drawn: the ones before it only bring the scene to that moment.
  const std::unique_ptr<FrameBot> bot = ChooseBot(options_, world, *session.Input(), nullptr);
  const int frames = options_.FramesToRun();
  draw.enabled = false;
  for (int frame = 0; frame < frames; ++frame) {
    // With 60 frames this is frame 59. The capture must be requested before RunFrame, which does
    // the drawing.
    if (frame == frames - 1) {
      draw.enabled = true;
      draw.RequestCapture();
    }
    bot->BeforeFrame();
    session.RunFrame(kFrameTime);
    bot->AfterFrame();
  }
  const std::optional<Image> image = draw.TakeCapture();
  // No capture and a failed write both give 1, without reaching FinishRun.
  if (!image.has_value() || !image->WritePng(options_.screenshotFile)) {
    return 1;
  }
  fmt::print(out, "screenshot: {} ({}x{}) after {} frames\n", options_.screenshotFile.string(),
             image->size.width, image->size.height, frames);
  return session.FinishRun(out);
}

}  // namespace app

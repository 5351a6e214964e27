// Frames per second of the program drawing the game scene at 540x960 offscreen, on whatever
// OpenGL the machine has (Mesa's software rasterizer on CI): a whole frame (the game's step
// and the drawing), and the drawing alone. Each measured frame waits for the GPU to finish, so
// the rate is what the screen would show. Also heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/DrawSystem.h"
#include "app/GameSession.h"
#include "app/Gl.h"
#include "app/OffscreenBackend.h"
#include "app/Renderer.h"
#include "app/ScreenshotRun.h"
#include "bench/support/AllocationCounter.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

// The game booted on an offscreen surface, its level started by a tap, a second in.
struct OffscreenGame {
  std::unique_ptr<app::OffscreenBackend> backend =
      app::OffscreenBackend::Open(app::ScreenshotRun::kSize);
  std::unique_ptr<app::Renderer> renderer;
  std::unique_ptr<app::GameSession> session;
  app::DrawSystem* draw = nullptr;

  explicit OffscreenGame(const std::filesystem::path& dataFolder) {
    if (backend == nullptr) {
      return;
    }
    renderer = std::make_unique<app::Renderer>();
    app::ProgramOptions options;
    options.assetsFolder = KORVANE_ASSETS_DIR;
    options.dataFolder = dataFolder;
    session = std::make_unique<app::GameSession>(
        options, app::ProgramServices{
                     .backend = *backend, .mixer = nullptr, .sounds = nullptr, .console = nullptr});
    session->World().Log().SetEcho(false);
    session->SetWindow(backend->WindowSize());
    draw = &session->World().AddSystem<app::DrawSystem>(*backend, *renderer, nullptr);
    Run(30);
    const auto* ui = session->World().FindService<platform::UiSystem>();
    session->Input()->Tap(1, ui->ScreenSize() * 0.5f);
    Run(60);
  }
  ~OffscreenGame() {
    session.reset();
    renderer.reset();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      session->World().RunFrame(kFrameTime);
    }
  }
};

std::filesystem::path FreshFolder() {
  const auto folder = std::filesystem::temp_directory_path() / "korvane-program-bench";
  std::filesystem::remove_all(folder);
  return folder;
}

void Report(benchmark::State& state, long long frames, long long allocations) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

void WholeFrame(benchmark::State& state) {
  OffscreenGame game(FreshFolder());
  if (game.session == nullptr) {
    state.SkipWithError("no offscreen OpenGL 3.3 here");
    return;
  }
  const long long before = bench::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    game.session->World().RunFrame(kFrameTime);
    glFinish();
    ++frames;
  }
  Report(state, frames, bench::AllocationCount() - before);
}

void DrawingOnly(benchmark::State& state) {
  OffscreenGame game(FreshFolder());
  if (game.session == nullptr) {
    state.SkipWithError("no offscreen OpenGL 3.3 here");
    return;
  }
  game.draw->enabled = false;
  const long long before = bench::AllocationCount();
  long long frames = 0;
  for (auto _ : state) {
    game.backend->BeginDrawing();
    game.renderer->Draw(game.session->World(), game.backend->DrawableSize());
    glFinish();
    ++frames;
  }
  Report(state, frames, bench::AllocationCount() - before);
}

BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawingOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

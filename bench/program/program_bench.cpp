// Frames per second of the program drawing the game at 540x960 offscreen, on whatever OpenGL
// the machine has (Mesa's software rasterizer on CI). Each measured frame waits for the GPU to
// finish, so the rate is what the screen would show. Two scenes: the first level a second after
// its start, and the busiest level (the one with the most mesh renderers running, counted over
// every shipped level) at the same moment, where the whole track still lies ahead of the
// camera. Each is measured as a whole frame (the game's step and the drawing) and as drawing
// alone. Also draw calls, meshes drawn and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "app/backends/OffscreenBackend.h"
#include "app/balance/BalanceReport.h"
#include "app/gpu/FrameRenderer.h"
#include "app/gpu/Gl.h"
#include "app/runs/DrawSystem.h"
#include "app/runs/ScreenshotRun.h"
#include "app/session/GameSession.h"
#include "bench/support/AllocationCounter.h"
#include "main/PreferenceKeys.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/ui/UiSystem.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

std::filesystem::path FreshFolder(int level) {
  const auto folder = std::filesystem::temp_directory_path() / "korvane-program-bench";
  std::filesystem::remove_all(folder);
  platform::SqlitePreferenceStore store{platform::DataFolder(folder)};
  store.SetInt(Korvane::Main::PreferenceKeys::kLastLevel, level - 1);
  if (level > 1) {
    store.SetInt(Korvane::Main::PreferenceKeys::kTutorialFinished, 1);
  }
  return folder;
}

// The game booted on an offscreen surface at `level`, the level started by a tap, a second in.
struct OffscreenGame {
  std::unique_ptr<app::OffscreenBackend> backend =
      app::OffscreenBackend::Open(app::ScreenshotRun::kSize);
  std::unique_ptr<app::FrameRenderer> renderer;
  std::unique_ptr<app::GameSession> session;
  app::DrawSystem* draw = nullptr;

  explicit OffscreenGame(int level) {
    if (backend == nullptr) {
      return;
    }
    renderer = std::make_unique<app::FrameRenderer>();
    app::SessionOptions options;
    options.assetsFolder = KORVANE_ASSETS_DIR;
    options.dataFolder = FreshFolder(level);
    session = std::make_unique<app::GameSession>(options, app::SessionDevices{});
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
  std::size_t RunningMeshes() {
    std::size_t count = 0;
    session->World().ForEachRootObject([&](platform::SceneObject& root) {
      root.VisitHierarchy(platform::Search::ActiveOnly, [&](platform::SceneObject& object) {
        const auto* mesh = object.FindComponent<platform::MeshRenderer>();
        count += mesh != nullptr && mesh->IsRunning() ? 1 : 0;
      });
    });
    return count;
  }
};

int BusiestLevel() {
  int best = 1;
  std::size_t most = 0;
  for (int level = 1; level <= app::BalanceReport::CountLevels(KORVANE_ASSETS_DIR); ++level) {
    OffscreenGame game(level);
    if (game.session == nullptr) {
      return 1;
    }
    const std::size_t meshes = game.RunningMeshes();
    if (meshes > most) {
      most = meshes;
      best = level;
    }
  }
  return best;
}

// The whole process's CPU time (the program's thread and the software rasterizer's): the work a
// frame costs, which moves far less than frames per second on a machine busy with other work.
double ProcessSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Report(benchmark::State& state, const OffscreenGame& game, long long frames,
            long long allocations, double cpuSeconds) {
  const auto perFrame = [&](double value) {
    return frames > 0 ? value / static_cast<double>(frames) : 0.0;
  };
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = perFrame(static_cast<double>(allocations));
  state.counters["cpu_ms_per_frame"] = perFrame(cpuSeconds * 1000.0);
  state.counters["draw_calls"] = static_cast<double>(game.renderer->LastFrame().drawCalls);
  state.counters["meshes_drawn"] = static_cast<double>(game.renderer->LastFrame().meshes);
}

void WholeFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  OffscreenGame game(level);
  if (game.session == nullptr) {
    state.SkipWithError("no offscreen OpenGL 3.3 here");
    return;
  }
  state.counters["level"] = level;
  state.counters["meshes_in_scene"] = static_cast<double>(game.RunningMeshes());
  const long long before = bench::AllocationCount();
  const double cpuBefore = ProcessSeconds();
  long long frames = 0;
  for (auto _ : state) {
    game.session->World().RunFrame(kFrameTime);
    glFinish();
    ++frames;
  }
  Report(state, game, frames, bench::AllocationCount() - before, ProcessSeconds() - cpuBefore);
}

void DrawingOnly(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  OffscreenGame game(level);
  if (game.session == nullptr) {
    state.SkipWithError("no offscreen OpenGL 3.3 here");
    return;
  }
  state.counters["level"] = level;
  state.counters["meshes_in_scene"] = static_cast<double>(game.RunningMeshes());
  game.draw->enabled = false;
  const long long before = bench::AllocationCount();
  const double cpuBefore = ProcessSeconds();
  long long frames = 0;
  for (auto _ : state) {
    game.backend->BeginDrawing();
    game.renderer->Draw(game.session->World(), game.backend->DrawableSize());
    glFinish();
    ++frames;
  }
  Report(state, game, frames, bench::AllocationCount() - before, ProcessSeconds() - cpuBefore);
}

}  // namespace

// The busiest level is found by booting every level, so only once the program runs.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  const int busiest = BusiestLevel();
  for (const int level : {1, busiest}) {
    const std::string suffix = level == 1 ? "/first_level" : "/busiest_level";
    benchmark::RegisterBenchmark(("WholeFrame" + suffix).c_str(), WholeFrame)
        ->Arg(level)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("DrawingOnly" + suffix).c_str(), DrawingOnly)
        ->Arg(level)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

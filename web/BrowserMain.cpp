// The game in a browser page. The page passes the program's options (its address's "args"),
// mounts the saves folder from IndexedDB and preloads the assets before this runs.
#include <emscripten.h>

#include <iostream>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "app/backends/SavedFiles.h"
#include "app/cli/CommandLine.h"
#include "app/runs/BrowserRun.h"
#include "player/PlayerControllerSM.h"

namespace {

// Shows why the game cannot start in the page's message box.
// clang-format off
EM_JS(void, ShowProblemOnPage, (const char* text), {
  if (Module.showProblem)
    Module.showProblem(UTF8ToString(text));
});
// clang-format on

void RunFrame(void* run) {
  static_cast<app::BrowserRun*>(run)->Frame();
}

}  // namespace

// For the browser test: where the runner is across the track (NaN before there is one).
extern "C" EMSCRIPTEN_KEEPALIVE float korvane_runner_x() {
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  return player != nullptr ? player->Owner().transform.Position().x
                           : std::numeric_limits<float>::quiet_NaN();
}

int main(int argc, char** argv) {
  std::vector<const char*> arguments(argv, argv + argc);
  // The page's files: the preloaded assets and the IndexedDB-backed saves.
  for (const char* fixed : {"--assets-dir", "/assets", "--data-dir", app::SavedFiles::kFolder}) {
    arguments.push_back(fixed);
  }
  const app::CommandLine::Result parsed =
      app::CommandLine::Parse(std::span<const char* const>(arguments), std::cout, std::cerr);
  if (!parsed.options.has_value() || parsed.options->run.mode != app::RunOptions::Mode::Window) {
    ShowProblemOnPage("The page asked the game for options it cannot play with.");
    return 1;
  }
  // The run lasts as long as the page: the browser calls it back for every frame.
  auto* run = new app::BrowserRun(parsed.options->session);
  if (!run->Start(std::cerr)) {
    ShowProblemOnPage(
        "This browser cannot show the game: it needs WebGL 2, which it lacks or has turned off.");
    delete run;
    return 1;
  }
  emscripten_set_main_loop_arg(&RunFrame, run, 0, EM_FALSE);
  return 0;
}

/*
 * Plays the game with the bot and no window up to a set number of frames, then prints a summary.
 * The bot acts before and after each session frame, and a stop signal or the watch can end the run
 * early.
 */
#include "app/runs/HeadlessRun.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <chrono>
#include <iostream>
#include <ostream>

#include "app/backends/HeadlessBackend.h"
#include "app/backends/RumbleHaptics.h"
#include "app/bots/BotChoice.h"
#include "app/reliability/RunWatch.h"
#include "app/reliability/StopSignals.h"
#include "app/session/GameSession.h"
#include "states/StateMachine.h"

namespace app {

int HeadlessRun::Run(std::ostream& out) {
  HeadlessBackend backend;
  GameSession session(session_, {.haptics = std::make_shared<RumbleHaptics>(backend)});
  platform::World& world = session.World();
  // An unplayable session ends with code 1 before the bot or the watch exists.
  if (!session.CheckPlayable(std::cerr)) {
    return 1;
  }

  const std::unique_ptr<FrameBot> bot =
      ChooseBot(session_.bots, session_.Seed(), world, *session.Input(), &out);
  RunWatch watch(world, session_.reliability, out);
  const int frames = run_.FramesToRun();
  const auto started = std::chrono::steady_clock::now();
  int ran = 0;
  while (ran < frames && !StopSignals::Asked()) {
    bot->BeforeFrame();
    // Each frame is given 1/60 s whatever the real clock says, so 600 frames are handed 10 s in
    // total.
    session.RunFrame(kFrameTime);
    bot->AfterFrame();
    // Counted before the watch is asked, so a frame that ends the run is still in the summary.
    ++ran;
    if (!watch.AfterFrame()) {
      break;
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

  // The index is looked up before its name is read; one without an entry prints "-".
  const int scene = world.ActiveSceneIndex();
  fmt::print(out, "headless: {} frames, {:.1f} s of game time in {:.2f} s ({:.0f} frames/s)\n", ran,
             world.Time().gameTime, elapsed.count(),
             elapsed.count() > 0.0 ? ran / elapsed.count() : 0.0);
  const GameSession::LogCounts& counts = session.Counts();
  fmt::print(out, "scene {} \"{}\": {} objects; {} warning{}, {} error{}\n", scene,
             world.Scenes().Contains(scene) ? world.Scenes().At(scene).name : "-",
             world.ObjectCount(), counts.warnings, counts.warnings == 1 ? "" : "s", counts.errors,
             counts.errors == 1 ? "" : "s");
  for (const auto* machine : world.FindComponentsInScene<Korvane::Tools::States::StateMachine>()) {
    fmt::print(out, "state of {}: {}\n", machine->Owner().name, machine->CurrentStateName());
  }
  return session.FinishRun(out);
}

}  // namespace app

/*
 * Plays one level to its end or to the frame limit, and gathers time, allocation, object and
 * contact figures on the way. Each pass lets the bot act, runs one measured world frame, lets the
 * bot look at the result and then adds to the figures. Game and bot share one seed and live only
 * for the call.
 */
#include "bench/game/LevelRun.h"

#include <algorithm>
#include <chrono>

#include "app/bots/PlayerBot.h"
#include "bench/game/HeadlessGame.h"
#include "bench/support/AllocationCounter.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {

LevelRunFigures LevelRun::Play(int level, std::uint64_t seed) {
  HeadlessGame game(level, seed);
  platform::World& world = game.World();
  app::PlayerBot bot(world, game.Input(), seed, nullptr);
  const auto* physics = world.FindService<platform::PhysicsWorld>();

  LevelRunFigures figures;
  figures.frameMicros.reserve(kMostFrames);
  double contacts = 0.0;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    const int finished = bot.LevelsFinished();
    bot.BeforeFrame();
    // The count goes up inside BeforeFrame, so the run ends here before another world frame is
    // measured.
    if (bot.LevelsFinished() > finished) {
      figures.reachedPanel = true;
      break;
    }
    // Frames count from 0: frames 0 to 59 are timed but left out of the allocation figures, and 60
    // is the first steady one.
    const bool steady = frame >= kWarmFrames;
    WatchAllocations(steady);
    const long long allocationsBefore = AllocationCount();
    const auto started = std::chrono::steady_clock::now();
    world.RunFrame(HeadlessGame::kFrame);
    const auto ended = std::chrono::steady_clock::now();
    const long long allocated = AllocationCount() - allocationsBefore;
    WatchAllocations(false);
    bot.AfterFrame();

    figures.frameMicros.push_back(
        std::chrono::duration<double, std::micro>(ended - started).count());
    if (steady) {
      ++figures.steadyFrames;
      figures.steadyAllocations += allocated;
      if (allocated > 0) {
        ++figures.allocatingFrames;
        if (figures.firstAllocatingFrame < 0) {
          figures.firstAllocatingFrame = frame;
        }
      }
    }
    figures.mostObjects = std::max(figures.mostObjects, world.ObjectCount());
    if (physics != nullptr) {
      figures.mostContacts = std::max(figures.mostContacts, physics->ContactCount());
      contacts += static_cast<double>(physics->ContactCount());
    }
  }
  // The mean covers the warm frames too; with no frame run it stays 0 instead of dividing by zero.
  if (!figures.frameMicros.empty()) {
    figures.meanContacts = contacts / static_cast<double>(figures.frameMicros.size());
  }
  return figures;
}

}  // namespace bench

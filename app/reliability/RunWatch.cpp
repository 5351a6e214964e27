/*
 * Called after each frame, the watch compares the current level manager with the one it saw last
 * and treats a new, started one as a level load. A load advances the counter that decides when the
 * run ends and, if asked for, prints a soak line. Phase marks are written after that check, so
 * they carry the new level's number. The soak line's survivor count rests on state kept between
 * loads: the objects listed at one load are tested for life at the next.
 */
#include "app/reliability/RunWatch.h"

#include <fmt/format.h>
#include <fmt/ostream.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <vector>

#include "app/common/ShownLevel.h"
#include "app/reliability/MarkOutput.h"
#include "combat/WeaponController.h"
#include "foundation/CORE.h"
#include "level_objects/PillarGenerator.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenEngine.h"
#include "player/PlayerControllerSM.h"

namespace app {

namespace {

// Resident memory of this process in KiB (0 where /proc is not there to tell).
long ResidentKib() {
  // The first two fields of statm are the total and the resident size, both in pages. With
  // 4096-byte pages, 1000 resident pages give 1000 * 4 = 4000 KiB.
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  if (!(statm >> pages >> resident)) {
    return 0;
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The pools the game scene warms up: the runner's shots, its tunnel shots and its money blasts.
platform::PoolCounts PooledShots(platform::World& world) {
  // Without a pool or a player the counts stay as they start here, so the soak line can still be
  // printed.
  platform::PoolCounts total;
  const auto* pool = world.FindService<platform::ObjectPool>();
  const auto* player = Korvane::PlayerController::PlayerControllerSM::instance.Get();
  if (pool == nullptr || player == nullptr) {
    return total;
  }
  std::vector<const platform::Template*> counted;
  // Several weapons may share one projectile template. Each template is added once, since a second
  // pass would count the same pool twice.
  const auto add = [&](const platform::TemplateRef& source) {
    if (!source || std::find(counted.begin(), counted.end(), source.get()) != counted.end()) {
      return;
    }
    counted.push_back(source.get());
    const platform::PoolCounts counts = pool->Counts(source);
    total.created += counts.created;
    total.out += counts.out;
    total.idle += counts.idle;
  };
  add(player->dollarBlastParticle);
  add(player->runnerCircleProjectile);
  add(player->tunnelProjectile);
  for (const Korvane::WeaponController* weapon :
       world.FindComponentsInScene<Korvane::WeaponController>(platform::Search::IncludeInactive)) {
    add(weapon->projectile);
  }
  return total;
}

// Visits an object before its children, depth first. The visitor is passed by reference, so what
// it captures gathers results over the whole tree.
template <class Visit>
void VisitTree(platform::SceneObject& object, const Visit& visit) {
  visit(object);
  for (platform::Transform* child : object.transform.Children()) {
    VisitTree(child->Owner(), visit);
  }
}

// The pillar strips place a random number of pillars, so their share of a level's objects
// changes with the random numbers a run has drawn before.
int RandomPillars(platform::World& world) {
  int pillars = 0;
  const auto count = [&pillars](platform::SceneObject&) { ++pillars; };
  for (Korvane::PillarGenerator* strip :
       world.FindComponentsInScene<Korvane::PillarGenerator>(platform::Search::IncludeInactive)) {
    // Starts at the strip's children, so the strip itself is left out: a strip with two pillars of
    // one child each adds 4.
    for (platform::Transform* child : strip->Owner().transform.Children()) {
      VisitTree(child->Owner(), count);
    }
  }
  return pillars;
}

}  // namespace

RunWatch::RunWatch(platform::World& world, const ReliabilityOptions& options, std::ostream& report)
    : world_(world), options_(options), report_(report) {}

bool RunWatch::AfterFrame() {
  if (!options_.WatchesRun()) {
    return true;
  }
  Korvane::Main::LevelManager* level = Korvane::Main::CORE::LEVELMANAGER.Get();
  // A level is taken up once, and not before it has started; until then this test simply runs
  // again next frame.
  if (level != nullptr && level != level_.Get() && level->HasStarted()) {
    level_ = level;
    ++loads_;
    LevelLoaded(*level);
  }
  if (options_.marks) {
    // The stored phase begins as Boot, so Boot gets no mark unless the run returns to it.
    const RunPhase phase = CurrentRunPhase();
    if (phase != phase_) {
      phase_ = phase;
      MarkOutput::Write(world_.Time().frameCount,
                        fmt::format("phase\t{}\t{}", RunPhaseName(phase),
                                    level_.IsAlive() ? ShownLevel(*level_) : 0));
    }
  }
  // With 2 levels asked for, loads 1 and 2 return true and load 3 returns false, so the second
  // level is played to its end. That third load still prints its soak line, which shows what the
  // second level left behind.
  return !options_.levels.has_value() || loads_ <= *options_.levels;
}

void RunWatch::LevelLoaded(const Korvane::Main::LevelManager& level) {
  if (!options_.soakReport) {
    return;
  }
  // Every object of the level before must be gone: count those still alive, then watch these.
  const auto survivors = std::count_if(lastLevelObjects_.begin(), lastLevelObjects_.end(),
                                       [](const auto& object) { return object.IsAlive(); });
  // Cleared only after the count above; at the first load the list is empty and the count is 0.
  lastLevelObjects_.clear();
  const auto watch = [this](platform::SceneObject& object) {
    lastLevelObjects_.emplace_back(object);
  };
  world_.ForEachRootObject([&watch](platform::SceneObject& root) { VisitTree(root, watch); });
  const platform::PoolCounts pooled = PooledShots(world_);
  fmt::print(report_,
             "soak: level {} (layout {}) at frame {}: {} objects ({} in the scene, {} random "
             "pillars, {} left from the level before), {} tweens, pools {} made {} out {} idle, "
             "resident {} KiB\n",
             ShownLevel(level), level.GetLevelIndex(level.SOCount), world_.Time().frameCount,
             world_.ObjectCount(), lastLevelObjects_.size(), RandomPillars(world_), survivors,
             platform::TweenEngine::Of(world_).ActiveCount(), pooled.created, pooled.out,
             pooled.idle, ResidentKib());
}

}  // namespace app

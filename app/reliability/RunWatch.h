#pragma once

#include <iosfwd>
#include <vector>

#include "app/reliability/ReliabilityOptions.h"
#include "app/reliability/RunPhase.h"
#include "main/LevelManager.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"

namespace app {

// Watches a headless run for the reliability options: marks each change of the run's phase
// ("phase", its name, the level from 1), prints a soak line at each level's load (the level, its
// layout, the world's objects, those reached from the scene's roots, the random pillars among
// them, those left from the level before, the running tweens, the projectile and blast pools, the
// resident memory) and ends the run once it has played the levels asked for.
class RunWatch {
 public:
  RunWatch(platform::World& world, const ReliabilityOptions& options, std::ostream& report);

  // After each frame; false once the run has played its levels.
  bool AfterFrame();

 private:
  void LevelLoaded(const Korvane::Main::LevelManager& level);

  platform::World& world_;
  const ReliabilityOptions& options_;
  std::ostream& report_;
  platform::Ref<Korvane::Main::LevelManager> level_;
  RunPhase phase_ = RunPhase::Boot;
  int loads_ = 0;
  // The objects at the last level's load, to tell at the next load which of them outlived it.
  std::vector<platform::Ref<platform::SceneObject>> lastLevelObjects_;
};

}  // namespace app

#pragma once

#include "content/GatePops.h"
#include "content/LevelProgressBar.h"
#include "content/TutorialHints.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// What the in-game panel shows about the run besides the HUD's counters: the level's progress
// bar, the gate pops over the runner, and the on-screen tutorial (the swipe hand and the
// hints' card). The scene hands the tutorial machine to the hints.
struct RunScreen {
  TutorialHints& hints;
  GatePops& pops;
  LevelProgressBar& progress;
};

RunScreen BuildRunScreen(platform::World& world, platform::SceneObject& panelGame);

}  // namespace Korvane::Content

#pragma once

#include "main/FXManager.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// The registry with a player for every feedback the game plays by name: "OnStart", "OnWin",
// "OnLose", "Stop", "Rigid", "Soft" and "SoftVibration".
Main::FXManager& BuildFeedbackRegistry(platform::World& world);

}  // namespace Korvane::Content

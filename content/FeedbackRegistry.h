#pragma once

#include "main/FXManager.h"
#include "platform/core/World.h"

namespace Korvane::Content {

// The registry with a player for every feedback the game plays by name: "OnStart", "OnWin",
// "OnLose", "Stop", "Rigid", "Soft" and "SoftVibration", each with a sound of its own; and,
// beside the registry, the click that answers every button or toggle the player works and the
// sounds of the moments no named feedback marks (GameSounds).
Main::FXManager& BuildFeedbackRegistry(platform::World& world);

}  // namespace Korvane::Content

#pragma once

#include <iosfwd>
#include <memory>

#include "app/FrameBot.h"
#include "app/ProgramOptions.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// The bot a run plays with: with --bot the one that plays as a player (PlayerBot, seeded by
// --seed), else the steering pattern of --steer (Bot).
std::unique_ptr<FrameBot> ChooseBot(const ProgramOptions& options, platform::World& world,
                                    platform::ScriptedInputBackend& input, std::ostream* report);

}  // namespace app

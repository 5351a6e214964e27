#pragma once

#include <iosfwd>
#include <memory>

#include "app/bots/FrameBot.h"
#include "app/cli/ProgramOptions.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// The bot a run plays with: with --bot the one that plays as a player (PlayerBot, seeded by
// --seed), else the steering pattern of --steer (PatternBot).
std::unique_ptr<FrameBot> ChooseBot(const ProgramOptions& options, platform::World& world,
                                    platform::ScriptedInputBackend& input, std::ostream* report);

}  // namespace app

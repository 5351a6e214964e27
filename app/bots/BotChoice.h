#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "app/bots/BotOptions.h"
#include "app/bots/FrameBot.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedInputBackend.h"

namespace app {

// The bot a run plays with: with --bot the one that plays as a player (PlayerBot, seeded by
// `seed`), else the steering pattern of --steer (PatternBot).
std::unique_ptr<FrameBot> ChooseBot(const BotOptions& options, std::uint64_t seed,
                                    platform::World& world, platform::ScriptedInputBackend& input,
                                    std::ostream* report);

}  // namespace app

/*
 * Builds the bot for a run: PlayerBot gets the seed but not the steering option, PatternBot the
 * steering but no seed; the caller owns the result.
 */
#include "app/bots/BotChoice.h"

#include "app/bots/PatternBot.h"
#include "app/bots/PlayerBot.h"

namespace app {

std::unique_ptr<FrameBot> ChooseBot(const BotOptions& options, std::uint64_t seed,
                                    platform::World& world, platform::ScriptedInputBackend& input,
                                    std::ostream* report) {
  if (options.bot) {
    return std::make_unique<PlayerBot>(world, input, seed, report);
  }
  return std::make_unique<PatternBot>(world, input, options.steer, report);
}

}  // namespace app

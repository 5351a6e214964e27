#include "app/bots/BotChoice.h"

#include "app/bots/PatternBot.h"
#include "app/bots/PlayerBot.h"
#include "platform/services/SeededRandom.h"

namespace app {

std::unique_ptr<FrameBot> ChooseBot(const ProgramOptions& options, platform::World& world,
                                    platform::ScriptedInputBackend& input, std::ostream* report) {
  if (options.bot) {
    return std::make_unique<PlayerBot>(
        world, input, options.seed.value_or(platform::SeededRandom::kDefaultSeed), report);
  }
  return std::make_unique<PatternBot>(world, input, options.steer, report);
}

}  // namespace app

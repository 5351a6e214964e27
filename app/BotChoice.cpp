/*
 * Chooses the bot from the options and hands it out as a FrameBot. Bot has no such base, so
 * PatternBot owns one and forwards the calls to it.
 */
#include "app/BotChoice.h"

#include "app/Bot.h"
#include "app/PlayerBot.h"
#include "platform/services/SeededRandom.h"

namespace app {

namespace {

class PatternBot final : public FrameBot {
 public:
  PatternBot(const ProgramOptions& options, platform::World& world,
             platform::ScriptedInputBackend& input, std::ostream* report)
      : bot_(world, input, options.steer, report) {}

  void BeforeFrame() override { bot_.BeforeFrame(); }
  void AfterFrame() override { bot_.AfterFrame(); }
  int LevelsFinished() const override { return bot_.LevelsFinished(); }

 private:
  Bot bot_;
};

}  // namespace

std::unique_ptr<FrameBot> ChooseBot(const ProgramOptions& options, platform::World& world,
                                    platform::ScriptedInputBackend& input, std::ostream* report) {
  if (options.bot) {
    // The steering pattern is not passed on here, so --bot takes precedence over --steer. Without
    // --seed the default seed is used.
    return std::make_unique<PlayerBot>(
        world, input, options.seed.value_or(platform::SeededRandom::kDefaultSeed), report);
  }
  return std::make_unique<PatternBot>(options, world, input, report);
}

}  // namespace app

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "app/bots/PatternBot.h"
#include "content/Game.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/testing/TestWorld.h"
#include "player/PlayerControllerSM.h"

namespace app {
namespace {

using ::testing::HasSubstr;

struct PatternCase {
  const char* name;
  BotOptions::Steer steer;
  // How far from the middle the runner gets at most while the bot steers: the sweep takes it
  // across the lanes, and with no pattern it stays in the middle.
  float leastReach;
  float mostReach;
};

class PatternBotTest : public ::testing::TestWithParam<PatternCase> {};

// The game on a test world with nothing but the bot's fingers: no window, GPU or sound.
TEST_P(PatternBotTest, PlaysTheFirstLevelToTheWheelSteeringByItsPattern) {
  platform::testing::TestWorld world;
  const auto input = std::make_shared<platform::ScriptedInputBackend>();
  Korvane::Content::InstallGame(world,
                                {.assetsFolder = KORVANE_ASSETS_DIR,
                                 .preferences = std::make_shared<platform::MemoryPreferenceStore>(),
                                 .input = input});
  std::ostringstream report;
  PatternBot bot(world, *input, GetParam().steer, &report);

  float reach = 0.0f;
  for (int frame = 0; frame < 5000 && bot.LevelsFinished() == 0; ++frame) {
    bot.BeforeFrame();
    world.Step();
    bot.AfterFrame();
    for (const auto* runner :
         world.FindComponentsInScene<Korvane::PlayerController::PlayerControllerSM>()) {
      reach = std::max(reach, std::abs(runner->Owner().transform.Position().x));
    }
  }
  EXPECT_EQ(bot.LevelsFinished(), 1) << report.str();
  EXPECT_THAT(report.str(), HasSubstr("level 1 finished after"));
  EXPECT_THAT(report.str(), HasSubstr("wheel: claim"));
  EXPECT_GE(reach, GetParam().leastReach);
  EXPECT_LE(reach, GetParam().mostReach);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternBotTest,
    ::testing::Values(PatternCase{"None", BotOptions::Steer::None, 0.0f, 0.01f},
                      PatternCase{"Sine", BotOptions::Steer::Sine, 1.0f, 100.0f}),
    [](const ::testing::TestParamInfo<PatternCase>& test) { return test.param.name; });

}  // namespace
}  // namespace app

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "main/GamePause.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Main {
namespace {

// One move of a pause table: hold (true) or let go of (false) a reason.
using Step = std::pair<PauseReason, bool>;

struct PauseCase {
  std::string name;
  std::vector<Step> steps;
  bool paused;
};

class Pause : public ::testing::TestWithParam<PauseCase> {};

// The game runs at half speed (physics in step) before the table; it stands still while any
// reason holds and gets that speed back when the last one goes.
TEST_P(Pause, HoldsTheClockStillWhileAnyReasonHoldsAndGivesItsSpeedBack) {
  const PauseCase& c = GetParam();
  platform::testing::TestWorld world;
  world.Time().timeScale = 0.5f;
  world.Time().fixedStep = 0.01f;
  GamePause& pause = GamePause::Of(world);
  for (const auto& [reason, hold] : c.steps) {
    pause.Set(reason, hold);
  }
  EXPECT_EQ(pause.IsPaused(), c.paused);
  EXPECT_EQ(&GamePause::Of(world), &pause) << "one pause per world";
  const double before = world.Time().gameTime;
  const auto stepsBefore = world.Time().physicsStepCount;
  world.Step(30);
  if (c.paused) {
    EXPECT_EQ(world.Time().gameTime, before);
    EXPECT_EQ(world.Time().physicsStepCount, stepsBefore);
  } else {
    EXPECT_FLOAT_EQ(world.Time().timeScale, 0.5f);
    EXPECT_FLOAT_EQ(world.Time().fixedStep, 0.01f);
    EXPECT_NEAR(world.Time().gameTime - before, 0.25, 1e-5);
  }
}

constexpr PauseReason kSettings = PauseReason::Settings;
constexpr PauseReason kAway = PauseReason::Away;

INSTANTIATE_TEST_SUITE_P(
    Reasons, Pause,
    ::testing::Values(
        PauseCase{"Settings", {{kSettings, true}}, true},
        PauseCase{"SettingsClosed", {{kSettings, true}, {kSettings, false}}, false},
        PauseCase{"AwayWhileTheSettingsAreOpen",
                  {{kSettings, true}, {kAway, true}, {kSettings, false}},
                  true},
        PauseCase{"BackAfterTheSettingsClosed",
                  {{kSettings, true}, {kAway, true}, {kSettings, false}, {kAway, false}},
                  false},
        PauseCase{"HeldTwiceLetGoOnce", {{kAway, true}, {kAway, true}, {kAway, false}}, false},
        PauseCase{"LettingGoOfWhatNeverHeld", {{kAway, false}, {kSettings, true}}, true},
        PauseCase{"NothingHeld", {{kSettings, false}}, false}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::Main

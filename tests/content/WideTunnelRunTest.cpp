/*
 * Plays two shipped levels from the start screen to the finish area with a scripted finger, and
 * checks what the wide tunnel does to the runner on the way. RunUntil steps the game until the
 * runner's state has a given name, and the test chains it through CircularMovement, Move and Stop.
 * The order matters, as each stretch starts where the one before it ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "combat/WeaponController.h"
#include "level_objects/WideTunnel.h"
#include "main/PreferenceKeys.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

// The game booted at the shipped level shown as `shown`.
struct TunnelGame : PlayedGame {
  void BootAt(int shown) {
    // Stored before Boot, and counted from zero: shown level 5 is saved as 4.
    store->SetInt(Main::PreferenceKeys::kLastLevel, shown - 1);
    Boot();
  }

  WideTunnel& Tunnel() const { return *world.FindComponentInScene<WideTunnel>(); }

  // Steps until the runner's state is `name`, sweeping the finger when `sweep`; false after
  // `seconds`.
  bool RunUntil(std::string_view name, float seconds, bool sweep) {
    // The limit is in game time, so a slow machine does not shorten it.
    const double until = world.Time().gameTime + seconds;
    float x = 540.0f;
    float step = 2.0f;
    // The finger goes down even without a sweep and then rests at x = 540. Both ways out lift it,
    // so the next call can press again.
    touch->PressFinger(kSteeringFinger, {x, 600.0f});
    while (Player().CurrentStateName() != name) {
      if (world.Time().gameTime > until) {
        touch->LiftFinger(kSteeringFinger, {x, 600.0f});
        return false;
      }
      if (sweep) {
        x += step;
        // The sweep turns one step past its bounds: from 540 it climbs to 662, then falls to 418
        // and climbs again.
        step = x > 660.0f || x < 420.0f ? -step : step;
      }
      touch->MoveFinger(kSteeringFinger, {x, 600.0f});
      world.Step();
    }
    touch->LiftFinger(kSteeringFinger, {x, 600.0f});
    // Runs the world once with the finger lifted before the caller looks at the result.
    world.Step();
    return true;
  }
};

struct RunCase {
  std::string name;
  int level;
  bool circleDoor;
};

class WideTunnelRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(WideTunnelRun, ShotsLengthenItTheRunnerCirclesCollectsLeavesStrongerAndFinishes) {
  const RunCase& c = GetParam();
  TunnelGame game;
  game.BootAt(c.level);
  ASSERT_TRUE(game.Tap("StartScreen"));
  // Read before the run, so the later comparison covers the whole way through the tunnel.
  const float startPower = PlayedGame::Player().power;

  ASSERT_TRUE(game.RunUntil("CircularMovement", 30.0f, false));
  WideTunnel& tunnel = game.Tunnel();
  EXPECT_GT(tunnel.pieceCounter, 0);
  EXPECT_GT(tunnel.totalNumber, 1) << "shots switched on no segment before the entry";

  // Inside: a sweep of the finger turns the runner around the axis while its shots knock
  // ring pieces loose; the exit comes past the last segment.
  ASSERT_TRUE(game.RunUntil("Move", 30.0f, true));
  EXPECT_GT(tunnel.tunnelLevel, 0) << "no tunnel level from the collected pieces";
  // The gain is exactly the tunnel level: a level of 2 adds 2 to the power.
  EXPECT_FLOAT_EQ(PlayedGame::Player().power, startPower + static_cast<float>(tunnel.tunnelLevel));
  const platform::TemplateRef shot = PlayedGame::Player().weaponCO->projectile;
  // Checked both ways: the circle projectile must be in use on the level with the door and must
  // not be on the other.
  EXPECT_EQ(shot == PlayedGame::Player().runnerCircleProjectile, c.circleDoor);
  game.world.StepSeconds(0.5f);
  EXPECT_NEAR(PlayedGame::Player().Owner().transform.Position().y, 0.0f, 1e-4f);

  EXPECT_TRUE(game.RunUntil("Stop", 60.0f, false)) << "the run did not reach the finish area";
  for (const auto& line : game.world.Log().Recent()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, WideTunnelRun,
                         ::testing::Values(RunCase{"Level5", 5, false},
                                           RunCase{"Level8WithACircleDoor", 8, true}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::Content

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/Hud.h"
#include "main/GamePause.h"
#include "main/PreferenceKeys.h"
#include "platform/ui/Toggle.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using platform::Vec2;
using testing::PlayedGame;

// Where every object of the level and the runner are, and how they are turned.
struct Still {
  std::vector<platform::Vec3> positions;
  std::vector<platform::Quat> rotations;
  std::uint64_t physicsSteps = 0;

  static Still Of(platform::World& world) {
    Still still;
    const auto look = [&still](platform::SceneObject& object) {
      still.positions.push_back(object.transform.Position());
      still.rotations.push_back(object.transform.Rotation());
      return true;
    };
    world.FindObject("Level")->VisitHierarchy(platform::Search::ActiveOnly, look);
    look(PlayedGame::Player().Owner());
    still.physicsSteps = world.Time().physicsStepCount;
    return still;
  }
  friend bool operator==(const Still&, const Still&) = default;
};

bool SettingsOpen(const platform::World& world) {
  return FindSettingsSwitch(world)->IsOn();
}

// On the start screen, a tap on the track with the settings open closes them and starts
// nothing; the next tap starts the run.
TEST(SettingsPanel, ATapOutsideClosesItWithoutStartingTheRun) {
  PlayedGame game;
  game.Boot();
  ASSERT_TRUE(game.Tap("SettingsButton"));
  ASSERT_TRUE(SettingsOpen(game.world));
  EXPECT_TRUE(Main::GamePause::Of(game.world).IsPaused());

  game.touch->Tap(PlayedGame::kTapFinger, Vec2{540.0f, 900.0f});
  game.world.Step();
  EXPECT_FALSE(SettingsOpen(game.world));
  EXPECT_FALSE(Main::GamePause::Of(game.world).IsPaused());
  EXPECT_EQ(PlayedGame::Data().GameState(), Main::GameStates::PreGame);
  game.world.Step(5);
  EXPECT_EQ(PlayedGame::Player().CurrentStateName(), "Idle");

  ASSERT_TRUE(game.Tap("StartScreen"));
  game.world.Step();
  EXPECT_EQ(PlayedGame::Player().CurrentStateName(), "Move");
}

// In the middle of a run with saws and spinning arms, the open settings hold everything still:
// the runner (steered or not), the pieces, physics. Closing them lets the run go on at once.
TEST(SettingsPanel, WhileOpenTheRunStandsStillAndGoesOnWhenClosed) {
  PlayedGame game;
  game.store->SetInt(Main::PreferenceKeys::kLastLevel, 2);
  game.Boot();
  ASSERT_TRUE(game.Tap("StartScreen"));
  game.world.StepSeconds(3.0f);
  ASSERT_EQ(PlayedGame::Player().CurrentStateName(), "Move");

  ASSERT_TRUE(game.Tap("SettingsButton"));
  ASSERT_TRUE(SettingsOpen(game.world));
  const Still paused = Still::Of(game.world);
  Vec2 finger{300.0f, 1200.0f};
  game.touch->PressFinger(PlayedGame::kSteeringFinger, finger);
  for (int i = 0; i < 90; ++i) {
    finger.x += 6.0f;
    game.touch->MoveFinger(PlayedGame::kSteeringFinger, finger);
    game.world.Step();
  }
  EXPECT_TRUE(Still::Of(game.world) == paused) << "something moved while the settings were open";

  // The finger pressed and lifted outside the settings: a tap there, which closes them.
  game.touch->LiftFinger(PlayedGame::kSteeringFinger, finger);
  game.world.Step();
  EXPECT_FALSE(SettingsOpen(game.world));
  EXPECT_FLOAT_EQ(game.world.Time().timeScale, 1.0f);
  const float z = PlayedGame::Player().Owner().transform.Position().z;
  game.world.StepSeconds(1.0f);
  EXPECT_NEAR(PlayedGame::Player().Owner().transform.Position().z - z, 3.0f, 0.2f);
}

}  // namespace
}  // namespace Korvane::Content

#include <gtest/gtest.h>

#include <string>

#include "content/WideTunnel.h"
#include "level_layout/LevelDataFile.h"
#include "level_objects/WideTunnel.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

// Track to z 80 in 10-unit pieces, a wide tunnel at z 25.5 (a track seam 4.5 past its mouth)
// with a circle door inside its mouth, and the finish area beyond.
constexpr const char* kTunnelLevel = R"({"levelObjects": [
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, -20]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, -10]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 0]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 10]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 20]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 30]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 40]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 50]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 60]}},
  {"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, 70]}},
  {"Object": "LevelPieces/WideTunnel", "RootTransfrom": {"LocalPosition": [0, 0, 25.5]}},
  {"Object": "LevelPieces/CircleDoor", "RootTransfrom": {"LocalPosition": [0, 0, 27.7]}},
  {"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, 80]}}
]})";

// The game with the tunnel pieces and the level above as its first level.
struct TunnelGame : PlayedGame {
  void BootTunnelLevel() {
    InstallGame(world, {.assetsFolder = KORVANE_ASSETS_DIR,
                        .preferences = store,
                        .input = touch,
                        .loadBootScene = false});
    RegisterWideTunnel(world.Resources());
    world.Resources().Add("Levels/Level 0", Tools::LevelEditor::ReadLevelData(
                                                kTunnelLevel, world.Resources(), "tunnel level"));
    world.LoadSceneNow(kBootScene);
    world.Step(3);
    SetWideTunnelTables(Data());
  }

  WideTunnel& Tunnel() const { return *world.FindComponentInScene<WideTunnel>(); }

  // Steps until the runner's state is `name`, sweeping the finger when `sweep`; false after
  // `seconds`.
  bool RunUntil(std::string_view name, float seconds, bool sweep) {
    const double until = world.Time().gameTime + seconds;
    float x = 540.0f;
    float step = 2.0f;
    touch->PressFinger(kSteeringFinger, {x, 600.0f});
    while (Player().CurrentStateName() != name) {
      if (world.Time().gameTime > until) {
        touch->LiftFinger(kSteeringFinger, {x, 600.0f});
        return false;
      }
      if (sweep) {
        x += step;
        step = x > 660.0f || x < 420.0f ? -step : step;
      }
      touch->MoveFinger(kSteeringFinger, {x, 600.0f});
      world.Step();
    }
    touch->LiftFinger(kSteeringFinger, {x, 600.0f});
    world.Step();
    return true;
  }
};

TEST(WideTunnelRun, ShotsLengthenItTheRunnerCirclesCollectsLeavesStrongerAndFinishes) {
  TunnelGame game;
  game.BootTunnelLevel();
  ASSERT_TRUE(game.Tap("StartScreen"));
  const float startPower = PlayedGame::Player().power;

  ASSERT_TRUE(game.RunUntil("CircularMovement", 20.0f, false));
  WideTunnel& tunnel = game.Tunnel();
  EXPECT_GT(tunnel.pieceCounter, 0);
  EXPECT_GT(tunnel.totalNumber, 1) << "shots switched on no segment before the entry";

  // Inside: a sweep of the finger turns the runner around the axis while its shots knock
  // ring pieces loose; the exit comes past the last segment.
  ASSERT_TRUE(game.RunUntil("Move", 30.0f, true));
  EXPECT_GT(tunnel.tunnelLevel, 0) << "no tunnel level from the collected pieces";
  EXPECT_FLOAT_EQ(PlayedGame::Player().power, startPower + static_cast<float>(tunnel.tunnelLevel));
  game.world.StepSeconds(0.5f);
  EXPECT_NEAR(PlayedGame::Player().Owner().transform.Position().y, 0.0f, 1e-4f);

  EXPECT_TRUE(game.RunUntil("Stop", 60.0f, false)) << "the run did not reach the finish area";
  for (const auto& line : game.world.Log().Recent()) {
    EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
  }
}

}  // namespace
}  // namespace Korvane::Content

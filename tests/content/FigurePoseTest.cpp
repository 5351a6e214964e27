#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "combat/WeaponController.h"
#include "content/FigureClips.h"
#include "content/FigurePose.h"
#include "platform/render/CharacterAnimator.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

// Track to z 60 with `pieces` on it and the finish area at 60.
std::string FigureLevel(const std::string& pieces) {
  std::string track;
  for (int z = -20; z < 60; z += 10) {
    track += R"({"Object": "LevelPieces/Track", "RootTransfrom": {"LocalPosition": [0, 0, )" +
             std::to_string(z) + "]}},\n";
  }
  return R"({"levelObjects": [)" + track + pieces +
         R"({"Object": "LevelPieces/FinishArea", "RootTransfrom": {"LocalPosition": [0, 0, 60]},
   "ChildTransfrom": {"LocalPosition": [0, -0.09, 22], "LocalScale": [8, 0.2, 44]}}
]})";
}

// The runner's figure in a booted game, read where the player sees it.
struct FigureGame : PlayedGame {
  platform::CharacterAnimator& Clips() {
    return *world.FindObject("Figure")->FindComponent<platform::CharacterAnimator>();
  }
  platform::Vec3 Part(const char* name) { return world.FindObject(name)->transform.Position(); }
  // A part's place seen from the runner: x to its right, z ahead of it.
  platform::Vec3 FromRunner(const char* name) {
    return Part(name) - Player().Owner().transform.Position();
  }
  // Steps until the animator shows `clip`; false after `seconds`.
  bool StepUntilClip(const char* clip, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += world.FrameTime()) {
      if (Clips().CurrentState() == clip) {
        return true;
      }
      world.Step();
    }
    return Clips().CurrentState() == clip;
  }
};

// Before the tap the figure stands; once it runs, its feet pass each other (one ahead, then the
// other) in every stride, and the body leans into the run.
TEST(FigurePose, StandsBeforeTheTapAndRunsWithItsFeetPassingEachOther) {
  FigureGame game;
  game.BootWithFirstLevel(FigureLevel(""));
  game.world.Step(30);
  EXPECT_EQ(game.Clips().CurrentState(), FigureClips::kIdle);
  const float standingGap = game.Part("Shoe L").z - game.Part("Shoe R").z;
  EXPECT_NEAR(standingGap, 0.0f, 0.05f);

  ASSERT_TRUE(game.Tap("StartScreen"));
  ASSERT_TRUE(game.StepUntilClip(FigureClips::kRun, 0.5f));
  float leftAhead = 0.0f;
  float rightAhead = 0.0f;
  for (int frame = 0; frame < 36; ++frame) {  // one stride at the usual speed
    game.world.Step();
    const float gap = game.Part("Shoe L").z - game.Part("Shoe R").z;
    leftAhead = std::max(leftAhead, gap);
    rightAhead = std::max(rightAhead, -gap);
  }
  EXPECT_GT(leftAhead, 0.5f);
  EXPECT_GT(rightAhead, 0.5f);
  EXPECT_GT(game.FromRunner("Head").z, game.FromRunner("Torso").z) << "leans into the run";
}

// The run's pace follows the speed: twice the speed, twice the strides in the same time.
TEST(FigurePose, StridesFasterWhenTheRunnerRunsFaster) {
  FigureGame game;
  game.BootWithFirstLevel(FigureLevel(""));
  ASSERT_TRUE(game.Tap("StartScreen"));
  ASSERT_TRUE(game.StepUntilClip(FigureClips::kRun, 0.5f));
  const auto stridesInHalfASecond = [&game] {
    const float from = game.Clips().ClipProgress();
    game.world.StepSeconds(0.5f);
    return game.Clips().ClipProgress() - from;
  };
  const float usual = stridesInHalfASecond();
  PlayedGame::Player().moveSpeed *= 2.0f;
  const float fast = stridesInHalfASecond();
  EXPECT_GT(usual, 0.5f);
  EXPECT_NEAR(fast, 2.0f * usual, 0.05f);
}

// Each shot kicks the gun hand back toward the runner; between shots it comes forward again.
TEST(FigurePose, KicksTheGunHandBackAtEveryShot) {
  FigureGame game;
  game.BootWithFirstLevel(FigureLevel(""));
  ASSERT_TRUE(game.Tap("StartScreen"));
  game.world.StepSeconds(1.0f);
  const WeaponController& weapon = *PlayedGame::Player().weaponCO;
  const std::uint32_t before = weapon.shotsFired;
  while (weapon.shotsFired == before) {
    game.world.Step();
  }
  game.world.Step(2);  // the kick shows in the frames after the shot
  const float kicked = game.FromRunner("Hand R").z;
  const float kick = game.Clips().Number(FigureClips::kRecoil);
  game.world.StepSeconds(0.15f);
  const float settled = game.FromRunner("Hand R").z;
  EXPECT_GT(kick, 0.5f);
  EXPECT_LT(kicked, settled - 0.05f);
}

// Run into a saw: the figure stumbles (thrown back, arms out) and then runs on.
TEST(FigurePose, StumblesWhenHitAndRunsOnAfterwards) {
  FigureGame game;
  game.BootWithFirstLevel(FigureLevel(
      R"({"Object": "LevelPieces/Obstacle Saw", "RootTransfrom": {"LocalPosition": [0, 0, 8]}},
)"));
  ASSERT_TRUE(game.Tap("StartScreen"));
  ASSERT_TRUE(game.StepUntilClip(FigureClips::kStumble, 5.0f)) << "no stumble on the hit";
  game.world.StepSeconds(0.25f);  // the middle of the stumble
  EXPECT_LT(game.FromRunner("Head").z, game.FromRunner("Torso").z) << "thrown back";
  EXPECT_LT(game.Part("Hand L").x, game.Part("Shoulder L").x - 0.2f) << "arm flung out";
  EXPECT_TRUE(game.StepUntilClip(FigureClips::kRun, 1.0f)) << "no running on after the stumble";
}

// At the stop the figure cheers: both hands over its head, hopping.
TEST(FigurePose, CheersWithBothHandsUpAtTheFinish) {
  FigureGame game;
  game.BootWithFirstLevel(FigureLevel(""));
  ASSERT_TRUE(game.PlayToStop());
  ASSERT_TRUE(game.StepUntilClip(FigureClips::kCheer, 0.5f));
  float highest = -1.0f;
  const float restingTorso = game.FromRunner("Torso").y;
  for (int frame = 0; frame < 48; ++frame) {  // one play of the cheer
    game.world.Step();
    EXPECT_GT(game.Part("Hand L").y, game.Part("Head").y);
    EXPECT_GT(game.Part("Hand R").y, game.Part("Head").y);
    highest = std::max(highest, game.FromRunner("Torso").y);
  }
  EXPECT_GT(highest, restingTorso + 0.1f) << "no hop";
}

// The poses the clips give at named moments, read off the pose itself: which way each limb
// swings, and that a broken clock stands the figure still.
struct PoseCase {
  const char* name;
  const char* clip;
  float progress;
  float recoil;
  float leftLeg;   // the sign of the left leg's swing (+: foot back), or 0 for none
  float leftArm;   // the sign of the left arm's swing about x
  float rightArm;  // the sign of the gun arm's turn about x
};

class FigurePoseAt : public ::testing::TestWithParam<PoseCase> {};

TEST_P(FigurePoseAt, SwingsEachLimbTheWayOfItsMoment) {
  const PoseCase& c = GetParam();
  const FigurePose pose = PoseAt(c.clip, c.progress, c.recoil);
  const auto sign = [](float value) {
    return value > 1e-3f ? 1.0f : value < -1e-3f ? -1.0f : 0.0f;
  };
  EXPECT_EQ(sign(pose.leftLeg.euler.x), c.leftLeg);
  EXPECT_EQ(sign(pose.leftArm.euler.x), c.leftArm);
  EXPECT_EQ(sign(pose.rightArm.euler.x), c.rightArm);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, FigurePoseAt,
    ::testing::Values(
        // A quarter stride: the left foot back, the left arm forward (opposite), the gun arm
        // bobbing with it.
        PoseCase{"RunQuarter", FigureClips::kRun, 0.25f, 0.0f, 1.0f, -1.0f, -1.0f},
        PoseCase{"RunThreeQuarters", FigureClips::kRun, 1.75f, 0.0f, -1.0f, 1.0f, 1.0f},
        // Mid-stride a shot kicks the gun arm back whatever the stride does.
        PoseCase{"RunHalfShot", FigureClips::kRun, 0.5f, 1.0f, 0.0f, 0.0f, 1.0f},
        PoseCase{"IdleShot", FigureClips::kIdle, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f},
        // Stumbling, the legs give and the arms fly up; a shot adds nothing.
        PoseCase{"StumbleMiddle", FigureClips::kStumble, 0.5f, 1.0f, -1.0f, -1.0f, -1.0f},
        PoseCase{"StumbleOver", FigureClips::kStumble, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        PoseCase{"UnknownClip", "Fly", 0.3f, 1.0f, 0.0f, 0.0f, 0.0f},
        PoseCase{"BrokenClock", FigureClips::kRun, std::numeric_limits<float>::quiet_NaN(),
                 std::numeric_limits<float>::infinity(), 0.0f, 0.0f, 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Korvane::Content

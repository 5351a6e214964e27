#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/FollowCamera.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class FollowCameraTest : public ::testing::Test {
 protected:
  // Rigs share priority 10 unless told otherwise, so that by default the order of switching on
  // decides between them.
  FollowCamera& AddRig(const char* name, SceneObject& target, Vec3 offset, int priority = 10) {
    FollowCamera& rig = world.CreateObject(name).AddComponent<FollowCamera>();
    rig.SetTargets(&target);
    rig.followOffset = offset;
    rig.priority = priority;
    return rig;
  }
  Vec3 MainPosition() const { return main.Owner().transform.Position(); }

  // The world has to stay first: the references below are bound to objects it creates, and members
  // are initialised in the order they are declared.
  TestWorld world;
  CameraDirector& director = world.AddSystem<CameraDirector>();
  Camera& main = world.CreateObject("main").AddComponent<Camera>();
  SceneObject& runner = world.CreateObject("runner");
  SceneObject& tunnel = world.CreateObject("tunnel");
};

TEST_F(FollowCameraTest, FirstLiveCameraIsCutToAndFollowsAndLooksAtItsTarget) {
  AddRig("run", runner, {0.0f, 3.0f, -6.0f});
  runner.transform.SetPosition({2.0f, 0.0f, 10.0f});
  world.Step();
  // Target plus offset: (2, 0 + 3, 10 - 6). The view direction checked below is the way back from
  // there to the target, (0, -3, 6).
  EXPECT_TRUE(Approximately(MainPosition(), {2.0f, 3.0f, 4.0f}));
  EXPECT_FALSE(director.IsBlending());
  const Vec3 forward = main.Owner().transform.Forward();
  EXPECT_TRUE(Approximately(forward, glm::normalize(Vec3(0.0f, -3.0f, 6.0f)), 1e-4f));
}

TEST_F(FollowCameraTest, LiveCameraIsTheHighestPriorityThenTheLatestSwitchedOn) {
  FollowCamera& run = AddRig("run", runner, {0.0f, 3.0f, -6.0f});
  FollowCamera& wide = AddRig("wide", tunnel, {0.0f, 1.0f, -2.0f});
  FollowCamera& finish = AddRig("finish", runner, {0.0f, 8.0f, -2.0f}, 5);
  // The run and wide rigs tie at 10 and wide was added later, so it wins; finish is newer still
  // but has only 5.
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &wide);
  wide.Owner().SetActive(false);
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &run);
  // Switching run off and on and then wide on makes wide the latest again, although both were live
  // candidates before.
  run.Owner().SetActive(false);
  run.Owner().SetActive(true);
  wide.Owner().SetActive(true);
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &wide);
  finish.priority = 20;
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &finish);
}

TEST_F(FollowCameraTest, SwitchingBlendsTheMainCameraOverWithEaseInAndOut) {
  FollowCamera& run = AddRig("run", runner, {0.0f, 0.0f, -6.0f});
  FollowCamera& wide = AddRig("wide", tunnel, {0.0f, 0.0f, -6.0f});
  tunnel.transform.SetPosition({12.0f, 0.0f, 0.0f});
  wide.Owner().SetActive(false);
  wide.blendInSeconds = 0.5f;
  // The run rig must be live and settled first, so that the later switch has a view to blend from.
  world.Step();
  ASSERT_EQ(director.LiveCamera(), &run);
  run.Owner().SetActive(false);
  wide.Owner().SetActive(true);
  world.Step(15);  // half of the blend: eased, exactly half-way
  EXPECT_TRUE(director.IsBlending());
  EXPECT_NEAR(MainPosition().x, 6.0f, 1e-3f);
  world.Step(5);
  const float eased = MainPosition().x;
  // Five of the 30 blend frames would add 2 at a steady pace, giving 8; easing has to be past that
  // by now.
  EXPECT_GT(eased, 6.0f + 12.0f * (5.0f / 30.0f));  // faster than linear in the middle
  world.Step(10);
  EXPECT_FALSE(director.IsBlending());
  EXPECT_TRUE(Approximately(MainPosition(), {12.0f, 0.0f, -6.0f}, 1e-4f));
}

// The runner, steered hard across the road as the finish camera comes in: the blend starts from
// where the main camera was and that place goes along with the runner, so the runner stays where
// the cameras put it on the screen (within the one frame's move before the blend began), and the
// blend still ends on the new camera.
TEST_F(FollowCameraTest, ABlendKeepsUpWithATargetThatMovesWhileItRuns) {
  FollowCamera& run = AddRig("run", runner, {0.0f, 3.0f, -6.0f});
  FollowCamera& finish = AddRig("finish", runner, {0.0f, 3.0f, -8.0f});
  finish.Owner().SetActive(false);
  finish.blendInSeconds = 1.0f;
  world.Step();
  run.Owner().SetActive(false);
  finish.Owner().SetActive(true);
  for (int frame = 1; frame <= 30; ++frame) {
    runner.transform.SetPosition({0.2f * static_cast<float>(frame), 0.0f, 10.0f});
    world.Step();
    // At most the one frame's move it saw begin (a blend from a place held still would have
    // fallen 1.5 behind half-way through).
    EXPECT_NEAR(MainPosition().x, runner.transform.Position().x, 0.2f + 1e-4f) << "frame " << frame;
  }
  world.Step(31);
  EXPECT_FALSE(director.IsBlending());
  EXPECT_TRUE(
      Approximately(MainPosition(), runner.transform.Position() + Vec3(0.0f, 3.0f, -8.0f), 1e-4f));
}

// A rig trailing a target that runs along x at `speed` with damping 0.5 s on x, over frames
// of the given lengths (repeated): the gap to the target after each frame.
std::vector<float> GapsWhileRunning(const std::vector<float>& frameTimes, float speed,
                                    float runSeconds, float totalSeconds) {
  TestWorld frames;
  frames.AddSystem<CameraDirector>();
  frames.CreateObject("main").AddComponent<Camera>();
  SceneObject& target = frames.CreateObject("target");
  FollowCamera& rig = frames.CreateObject("rig").AddComponent<FollowCamera>();
  rig.follow = &target;
  rig.followOffset = Vec3(0.0f);
  rig.positionDamping = {0.5f, 0.0f, 0.0f};
  // One frame with the target at rest puts the rig on it, so the measured gaps start from zero.
  frames.RunFrame(1.0f / 60.0f);
  std::vector<float> gaps;
  double time = 0.0;
  // The small slack keeps rounding in the summed frame times from adding one extra frame when the
  // sum lands just under the end.
  for (std::size_t frame = 0; time < totalSeconds - 1e-6; ++frame) {
    const float seconds = frameTimes[frame % frameTimes.size()];
    time += seconds;
    // The run time is capped, so after runSeconds the target stands still while the frames go on.
    // It moves before the frame runs, so the rig sees the new position in that same frame.
    target.transform.SetPosition(
        {speed * static_cast<float>(std::min(time, static_cast<double>(runSeconds))), 0.0f, 0.0f});
    frames.RunFrame(seconds);
    gaps.push_back(target.transform.Position().x - rig.Owner().transform.Position().x);
  }
  return gaps;
}

struct FramePattern {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* name;
  std::vector<float> frameTimes;
};

class FollowCameraPaceTest : public ::testing::TestWithParam<FramePattern> {};

TEST_P(FollowCameraPaceTest, TrailsASteadyTargetBySpeedTimesDampingOnEveryFrame) {
  // The target runs for 10 s but only 8 s are measured, so it never stops. Checking starts at
  // about 6 s, where 3 × e^-12 leaves some 0.00002 of the start, far below the tolerance.
  const std::vector<float> gaps = GapsWhileRunning(GetParam().frameTimes, 6.0f, 10.0f, 8.0f);
  // After twelve dampings the start has died away: the gap is 6 × 0.5 on every frame, however
  // uneven, so the view does not shudder while the runner moves.
  for (std::size_t frame = gaps.size() / 2 + gaps.size() / 4; frame < gaps.size(); ++frame) {
    EXPECT_NEAR(gaps[frame], 3.0f, 2e-3f) << "frame " << frame;
  }
}

TEST_P(FollowCameraPaceTest, ClosesTheGapAtTheSameRateWhateverTheFrames) {
  // One second of running, then the target stands: two seconds in, the same gap for every
  // pattern (each ends a frame on both marks).
  const std::vector<float> gaps = GapsWhileRunning(GetParam().frameTimes, 6.0f, 1.0f, 2.0f);
  // One second is two dampings: the gap grows to 3 × (1 - e^-2), about 2.594, and the second spent
  // standing shrinks it by e^-2 to about 0.351.
  const float expected = 3.0f * (1.0f - std::exp(-2.0f)) * std::exp(-2.0f);
  EXPECT_NEAR(gaps.back(), expected, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    FrameLengths, FollowCameraPaceTest,
    ::testing::Values(FramePattern{"Steady60", {1.0f / 60.0f}},
                      FramePattern{"Steady20", {1.0f / 20.0f}},
                      FramePattern{"Alternating60And30", {1.0f / 60.0f, 1.0f / 30.0f}},
                      FramePattern{
                          "Uneven",
                          {1.0f / 60.0f, 1.0f / 120.0f, 1.0f / 40.0f, 1.0f / 60.0f, 1.0f / 24.0f}}),
    [](const ::testing::TestParamInfo<FramePattern>& test) { return test.param.name; });

TEST_F(FollowCameraTest, WithoutLiveCameraTheMainCameraStaysWhereItIs) {
  main.Owner().transform.SetPosition({0.0f, 9.0f, 0.0f});
  world.Step();
  EXPECT_EQ(director.LiveCamera(), nullptr);
  EXPECT_EQ(MainPosition(), Vec3(0.0f, 9.0f, 0.0f));
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/CameraDirector.h"
#include "platform/render/FollowCamera.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class FollowCameraTest : public ::testing::Test {
 protected:
  FollowCamera& AddRig(const char* name, SceneObject& target, Vec3 offset, int priority = 10) {
    FollowCamera& rig = world.CreateObject(name).AddComponent<FollowCamera>();
    rig.SetTargets(&target);
    rig.followOffset = offset;
    rig.priority = priority;
    return rig;
  }
  Vec3 MainPosition() const { return main.Owner().transform.Position(); }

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
  EXPECT_TRUE(Approximately(MainPosition(), {2.0f, 3.0f, 4.0f}));
  EXPECT_FALSE(director.IsBlending());
  const Vec3 forward = main.Owner().transform.Forward();
  EXPECT_TRUE(Approximately(forward, glm::normalize(Vec3(0.0f, -3.0f, 6.0f)), 1e-4f));
}

TEST_F(FollowCameraTest, LiveCameraIsTheHighestPriorityThenTheLatestSwitchedOn) {
  FollowCamera& run = AddRig("run", runner, {0.0f, 3.0f, -6.0f});
  FollowCamera& wide = AddRig("wide", tunnel, {0.0f, 1.0f, -2.0f});
  FollowCamera& finish = AddRig("finish", runner, {0.0f, 8.0f, -2.0f}, 5);
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &wide);
  wide.Owner().SetActive(false);
  world.Step();
  EXPECT_EQ(director.LiveCamera(), &run);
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
  world.Step();
  ASSERT_EQ(director.LiveCamera(), &run);
  run.Owner().SetActive(false);
  wide.Owner().SetActive(true);
  world.Step(15);  // half of the blend: eased, exactly half-way
  EXPECT_TRUE(director.IsBlending());
  EXPECT_NEAR(MainPosition().x, 6.0f, 1e-3f);
  world.Step(5);
  const float eased = MainPosition().x;
  EXPECT_GT(eased, 6.0f + 12.0f * (5.0f / 30.0f));  // faster than linear in the middle
  world.Step(10);
  EXPECT_FALSE(director.IsBlending());
  EXPECT_TRUE(Approximately(MainPosition(), {12.0f, 0.0f, -6.0f}, 1e-4f));
}

TEST_F(FollowCameraTest, DampingClosesTheGapAtTheSameRateWhateverTheFrameRate) {
  const auto gapAfterOneSecond = [](float frameTime) {
    TestWorld frames(frameTime);
    frames.AddSystem<CameraDirector>();
    frames.CreateObject("main").AddComponent<Camera>();
    SceneObject& target = frames.CreateObject("target");
    FollowCamera& rig = frames.CreateObject("rig").AddComponent<FollowCamera>();
    rig.follow = &target;
    rig.followOffset = Vec3(0.0f);
    rig.positionDamping = {0.5f, 0.0f, 0.0f};
    frames.Step();
    target.transform.SetPosition({10.0f, 5.0f, 0.0f});
    frames.StepSeconds(1.0f - frameTime / 2.0f);
    return 10.0f - rig.Owner().transform.Position().x;
  };
  const float at60 = gapAfterOneSecond(1.0f / 60.0f);
  EXPECT_NEAR(at60, 10.0f * std::exp(-2.0f), 1e-3f);
  EXPECT_NEAR(gapAfterOneSecond(1.0f / 20.0f), at60, 1e-3f);
}

TEST_F(FollowCameraTest, WithoutLiveCameraTheMainCameraStaysWhereItIs) {
  main.Owner().transform.SetPosition({0.0f, 9.0f, 0.0f});
  world.Step();
  EXPECT_EQ(director.LiveCamera(), nullptr);
  EXPECT_EQ(MainPosition(), Vec3(0.0f, 9.0f, 0.0f));
}

}  // namespace
}  // namespace platform

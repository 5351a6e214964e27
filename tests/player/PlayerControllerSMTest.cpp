/*
 * Drives the player controller inside a PlayerScene and checks its start, its fire values, its
 * cameras and the camera shake. A test builds the scene, sets fields on scene.player, steps the
 * world where frames matter, and reads the result back from the controller or from the scene
 * objects. Fire values reach the controller from two sides: gates go through SetValues, which
 * clamps, while saved upgrades come out of the world's preferences and are taken as stored. The
 * parameterised tables hold the numbers, and their name field becomes the test name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/FollowCamera.h"
#include "states/State.h"
#include "tests/player/PlayerFixture.h"

namespace Korvane::PlayerController {
namespace {

using platform::SceneObject;
using testing::PlayerScene;

// Stands in for the state the player template makes first.
class FirstState : public Tools::States::State {
 public:
  std::string_view Name() const override { return "First"; }
  void OnStart() override {}
  void OnUpdate() override {}
  void OnStop() override {}
};

TEST(PlayerControllerSM, IsTheInstanceFromCreationAndStartsInTheStateItsFactoryMakes) {
  PlayerScene scene;
  // The factory has to be in place before Start(), whose step calls it. Until then StateName() is
  // empty, although the instance can already be reached.
  scene.player->firstState = [](PlayerControllerSM&) { return std::make_shared<FirstState>(); };
  EXPECT_EQ(PlayerControllerSM::instance.Get(), scene.player);
  EXPECT_FALSE(scene.player->StateName().has_value());
  scene.Start();
  EXPECT_EQ(scene.player->StateName(), "First");
}

TEST(PlayerControllerSM, WithoutAFirstStateItStaysStatelessAndSaysSo) {
  PlayerScene scene;
  scene.Start();
  EXPECT_FALSE(scene.player->StateName().has_value());
  EXPECT_EQ(scene.Logged(platform::LogLevel::Warning, "has no first state"), 1);
}

// Holds both fire values before and after one gate. Both are needed because the clamp also runs on
// the value that the gate does not change.
struct GateCase {
  std::string name;
  std::string value;
  float amount;
  float fireRate;
  float fireRange;
  float expectedRate;
  float expectedRange;
};

class SetValues : public ::testing::TestWithParam<GateCase> {};

TEST_P(SetValues, ChangesOneValueThenClampsBoth) {
  const GateCase& c = GetParam();
  PlayerScene scene;
  scene.player->fireRate = c.fireRate;
  scene.player->fireRange = c.fireRange;
  scene.player->SetValues(c.value, c.amount);
  EXPECT_FLOAT_EQ(scene.player->fireRate, c.expectedRate);
  EXPECT_FLOAT_EQ(scene.player->fireRange, c.expectedRange);
}

// The rate drops by a fortieth of the amount and the range grows by a hundredth: 10 turns a rate
// of 1 into 0.75, and 50 turns a range of 1 into 1.5. The limits are 0.2 to 4 and 0.4 to 5, so
// -200 gives a rate of 1 + 5 = 6, cut to 4. The text is matched by case.
INSTANTIATE_TEST_SUITE_P(
    Gates, SetValues,
    ::testing::Values(
        GateCase{"RateGateShortensTheInterval", "Fire RATE", 10, 1, 1, 0.75f, 1},
        GateCase{"RateGateClampsAt4", "Fire RATE", -200, 1, 1, 4, 1},
        GateCase{"RangeGateLengthensTheFlight", "Fire RANGE", 50, 1, 1, 1, 1.5f},
        GateCase{"RangeGateClampsAt5", "Fire RANGE", 500, 1, 1, 1, 5},
        GateCase{"PreferenceKeyFormOnlyClamps", "FIRE RATE", 10, 0.1f, 9, 0.2f, 5},
        GateCase{"NotANumberOnlyClamps", "Fire RATE", NAN, 0.1f, 0.1f, 0.2f, 0.4f},
        GateCase{"NotANumberRangeOnlyClamps", "Fire RANGE", NAN, 9, 9, 4, 5},
        GateCase{"EndlessRateGateEndsAtTheFastest", "Fire RATE", INFINITY, 1, 1, 0.2f, 1},
        GateCase{"EndlessNegativeRateGateEndsAtTheSlowest", "Fire RATE", -INFINITY, 1, 1, 4, 1},
        GateCase{"EndlessRangeGateEndsAtTheLongest", "Fire RANGE", INFINITY, 1, 1, 1, 5}),
    [](const auto& test) { return test.param.name; });

struct UpgradeCase {
  std::string name;
  int button;
  std::optional<float> storedRate;
  std::optional<float> storedRange;
  float expectedRate;
  float expectedRange;
};

class SetUpgradeDatas : public ::testing::TestWithParam<UpgradeCase> {};

TEST_P(SetUpgradeDatas, LoadsOneSavedValueAsStored) {
  const UpgradeCase& c = GetParam();
  PlayerScene scene;
  // An empty optional leaves the key out of the preferences, which differs from storing 0: the
  // load then keeps the value set on the player below.
  if (c.storedRate) {
    scene.world.Preferences().SetFloat("FIRE RATE", *c.storedRate);
  }
  if (c.storedRange) {
    scene.world.Preferences().SetFloat("FIRE RANGE", *c.storedRange);
  }
  scene.player->fireRate = 0.5f;
  scene.player->fireRange = 1.0f;
  scene.player->SetUpgradeDatas(c.button);
  EXPECT_FLOAT_EQ(scene.player->fireRate, c.expectedRate);
  EXPECT_FLOAT_EQ(scene.player->fireRange, c.expectedRange);
}

// Button 0 loads the rate and button 1 the range. A stored rate of 0.1 lies under the gates' floor
// of 0.2 and is still kept.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SetUpgradeDatas,
    ::testing::Values(UpgradeCase{"RateAbsentKeepsTheValue", 0, {}, {}, 0.5f, 1},
                      UpgradeCase{"RateStoredIsNotClamped", 0, 0.1f, 3, 0.1f, 1},
                      UpgradeCase{"RangeStored", 1, 0.1f, 3, 0.5f, 3},
                      UpgradeCase{"OtherButtonsDoNothing", 2, 0.1f, 3, 0.5f, 1}),
    [](const auto& test) { return test.param.name; });

TEST(PlayerControllerSM, GetUpgradeDatasLoadsBoth) {
  PlayerScene scene;
  scene.world.Preferences().SetFloat("FIRE RATE", 0.3f);
  scene.world.Preferences().SetFloat("FIRE RANGE", 2.5f);
  scene.player->GetUpgradeDatas();
  EXPECT_FLOAT_EQ(scene.player->fireRate, 0.3f);
  EXPECT_FLOAT_EQ(scene.player->fireRange, 2.5f);
}

TEST(PlayerControllerSM, CamerasSwitchOffAllAndOnePointsAtItsTarget) {
  PlayerScene scene;
  scene.player->DisableAllCamera();
  for (SceneObject* camera : {scene.runCamera, scene.finishCamera, scene.tunnelCamera}) {
    EXPECT_FALSE(camera->IsActiveSelf()) << camera->name;
  }
  SceneObject& loose = scene.world.CreateObject("Pick-up Camera");
  auto& follow = loose.AddComponent<platform::FollowCamera>();
  loose.SetActive(false);
  SceneObject& target = scene.world.CreateObject("Pivot");
  scene.player->EnablePickUpCamera(loose, target);
  EXPECT_TRUE(loose.IsActiveSelf());
  EXPECT_EQ(follow.follow.Get(), &target);
  EXPECT_EQ(follow.lookAt.Get(), &target);

  // An empty list is valid input, and the pick-up camera stays on because it was not in the list.
  scene.player->allCameras.clear();
  scene.player->DisableAllCamera();
  EXPECT_TRUE(loose.IsActiveSelf());
}

TEST(PlayerControllerSM, CameraShakeTurnsTheRunCameraAboutXAndSettles) {
  PlayerScene scene;
  scene.Start();
  scene.player->CameraShake(1.75f);
  float largest = 0.0f;
  // Twelve frames of 1/60 second cover 0.2 seconds, by which time the shake has to be over and the
  // pitch back at 0.
  for (int frame = 0; frame < 12; ++frame) {
    scene.world.Step();
    const platform::Vec3 euler = scene.runCamera->transform.LocalEuler();
    // An Euler angle can come back as 0 to 360, so a tilt of -1 reads as 359. Folding it keeps a
    // small negative pitch from counting as a huge one.
    const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    largest = std::max(largest, std::abs(pitch));
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  }
  EXPECT_GT(largest, 0.1f);
  EXPECT_LE(largest, 1.75f + 1e-3f);
  EXPECT_NEAR(scene.runCamera->transform.LocalEuler().x, 0.0f, 1e-3f);
}

TEST(PlayerControllerSM, ShakeOfZeroDoesNotMoveTheCamera) {
  PlayerScene scene;
  scene.Start();
  scene.player->CameraShake(0.0f);
  scene.world.Step(6);
  EXPECT_NEAR(scene.runCamera->transform.LocalEuler().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Korvane::PlayerController

/*
 * Checks that a rotating object turns while its loop is enabled, and that the finish area can stop
 * it. Rotations are read before and after stepping the world, so a stopped object must keep
 * exactly the rotation it had.
 */
#include <gtest/gtest.h>

#include "tests/economy/FinishFixture.h"

namespace Korvane::testing {
namespace {

TEST(RotationLoop, TurnsUntilTheFinishAreaTurnsItOff) {
  FinishWorld scene;
  FinishSlotMultiplier& area = scene.Area();
  platform::Transform& coin = area.rotateObj->transform;
  const platform::Quat rest = coin.LocalRotation();
  scene.world.Step(30);
  // Without proof that the coin turned at all, the equality after the stop would hold for a coin
  // that never moved.
  ASSERT_NE(coin.LocalRotation(), rest);
  ASSERT_TRUE(area.rotateObj->FindComponent<RotationLoop>()->IsTurning());

  area.TurnOffRotateObj();
  const platform::Quat stopped = coin.LocalRotation();
  scene.world.Step(30);

  EXPECT_EQ(coin.LocalRotation(), stopped);
  EXPECT_FALSE(area.rotateObj->FindComponent<RotationLoop>()->IsTurning());
}

TEST(RotationLoop, TurnsOnFromWhereItStoppedWhenEnabledAgain) {
  FinishWorld scene;
  platform::SceneObject& coin = scene.world.CreateObject("Coin");
  auto& spin = coin.AddComponent<RotationLoop>();
  spin.secondsPerTurn = 4.0f;  // 90 degrees a second
  scene.world.StepSeconds(0.5f);
  spin.SetEnabled(false);
  const float stoppedAt = coin.transform.LocalEuler().y;

  spin.SetEnabled(true);
  scene.world.StepSeconds(0.5f);

  // Half a second adds 45 degrees, from about 45 to about 90; a loop that began again from zero
  // would end near 45 and miss the tolerance.
  EXPECT_NEAR(coin.transform.LocalEuler().y, stoppedAt + 45.0f, 2.0f);
}

TEST(FinishSlotMultiplier, TurningOffWithoutARotatingObjectSaysSo) {
  FinishWorld scene;
  FinishSlotMultiplier& area = scene.Area();
  area.rotateObj = nullptr;

  area.TurnOffRotateObj();

  EXPECT_TRUE(scene.world.Log().Contains(platform::LogLevel::Warning, "no rotating object"));
}

}  // namespace
}  // namespace Korvane::testing

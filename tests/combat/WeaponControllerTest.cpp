/*
 * Drives a weapon through CombatScene and checks its shots, its recoil tilt and its feedback
 * bursts against simulated time. Most tests build the scene, set the player's fire rate or power,
 * and then call EnableFire, which fires the first shot inside the call; stepping the world brings
 * the later ones. Results are read as projectiles out, plays of kRigid and the tilt of the model.
 * Outside the recoil test, times become whole frames through Frames, so a shot can be pinned to
 * one exact frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/combat/CombatScene.h"

namespace Korvane::testing {
namespace {

// A power of two, so the fire rates passed to Frames are whole frame counts that a float holds
// exactly: 0.25 s is 16 frames and 0.125 s is 8.
constexpr int kFramesPerSecond = 64;

// Truncates: 0.3 s is 19.2 frames and gives 19.
int Frames(float seconds) {
  return static_cast<int>(seconds * kFramesPerSecond);
}

// ---------------------------------------------------------------- cadence

struct CadenceCase {
  std::string name;
  float fireRate;
};

class WeaponCadence : public ::testing::TestWithParam<CadenceCase> {};

TEST_P(WeaponCadence, FiresDuringTheCallThenEveryFireRate) {
  CombatScene scene;
  scene.Build();
  scene.player->fireRate = GetParam().fireRate;
  const int interval = Frames(GetParam().fireRate);

  scene.weapon->EnableFire();
  EXPECT_EQ(scene.Out(scene.templates.projectile), 1);
  // With a rate of 0.25 s the interval is 16 frames: the first 15 must add nothing, the 16th
  // brings the second shot and the 32nd the third. Checking both sides of the boundary catches a
  // shot one frame early or late.
  scene.world.Step(interval - 1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 1);
  scene.world.Step(1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 2);
  scene.world.Step(interval);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 3);
}

INSTANTIATE_TEST_SUITE_P(Rates, WeaponCadence,
                         ::testing::Values(CadenceCase{"Quarter", 0.25f}, CadenceCase{"Half", 0.5f},
                                           CadenceCase{"Second", 1.0f}),
                         [](const auto& test) { return test.param.name; });

TEST(WeaponController, EnableFireAgainRestartsTheFireAndTheRecoil) {
  CombatScene scene;
  scene.Build();
  scene.player->fireRate = 0.25f;
  scene.weapon->EnableFire();
  // Copied before the second EnableFire, because that call puts a new handle in recoilAnimation
  // and the old tween could no longer be asked about.
  const platform::TweenHandle firstRecoil = scene.weapon->recoilAnimation;
  scene.world.Step(Frames(0.125f));

  scene.weapon->EnableFire();
  EXPECT_EQ(scene.Out(scene.templates.projectile), 2);
  EXPECT_FALSE(scene.tweens->IsActive(firstRecoil));
  EXPECT_TRUE(scene.tweens->IsActive(scene.weapon->recoilAnimation));
  // The first stream would have fired again an eighth of a second later.
  scene.world.Step(Frames(0.25f) - 1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 2);
  scene.world.Step(1);
  EXPECT_EQ(scene.Out(scene.templates.projectile), 3);
}

TEST(WeaponController, DisableFireStopsShotsAndTheGunsTweensAndSquaresTheWeapon) {
  CombatScene scene;
  scene.Build();
  scene.player->fireRate = 0.25f;
  scene.weapon->EnableFire();
  // Lasts 2 s, far beyond the 0.125 s stepped below, so it can be inactive after DisableFire only
  // because the call stopped it.
  const platform::TweenHandle gunTween =
      scene.tweens->MoveLocal(*scene.gun, {0.0f, 0.2f, 0.0f}, {.duration = 2.0f});
  scene.world.Step(Frames(0.125f));
  // Without a visible tilt at this point, the check that DisableFire squares the weapon would pass
  // for nothing.
  ASSERT_GT(scene.Tilt(), 0.5f);

  scene.weapon->DisableFire();
  EXPECT_FALSE(scene.weapon->playerIsCanFire);
  EXPECT_FALSE(scene.tweens->IsActive(gunTween));
  EXPECT_NEAR(scene.Tilt(), 0.0f, 1e-3f);
  // One second covers four more intervals of 0.25 s, so a stream still running would bring the
  // count to 5.
  scene.world.Step(Frames(1.0f));
  EXPECT_EQ(scene.Out(scene.templates.projectile), 1);
  EXPECT_NEAR(scene.Tilt(), 0.0f, 1e-3f);
}

TEST(WeaponController, DisableFireBeforeAnyRecoilLeavesTheWeaponAsItIs) {
  CombatScene scene;
  scene.Build();
  // A quarter turn that no recoil made: resetting the rotation regardless of recoil would wipe it
  // out.
  scene.model->transform.SetLocalEuler({0.0f, 90.0f, 0.0f});

  scene.weapon->DisableFire();
  EXPECT_NEAR(scene.model->transform.LocalEuler().y, 90.0f, 1e-3f);
}

// ---------------------------------------------------------------- recoil

struct RecoilCase {
  std::string name;
  float fireRate;
  float halfPeriod;
};

class WeaponRecoil : public ::testing::TestWithParam<RecoilCase> {};

// The weapon tilts 5 degrees at the end of each half period and comes back.
TEST_P(WeaponRecoil, RocksWithHalfTheFireRateButNoFasterThanTheFloor) {
  // A finer clock than the other tests use, since 0.15 s falls between two frames at 64 per
  // second. The tolerance of three frames is then about 0.003 s.
  constexpr int kFine = 1024;
  CombatScene scene(1.0f / kFine);
  scene.Build();
  scene.player->fireRate = GetParam().fireRate;
  scene.weapon->EnableFire();

  float peak = 0.0f;
  int peakFrame = 0;
  // One and a half half-periods take in the whole rise and part of the return, but end before the
  // next peak. The strict comparison keeps the first frame that reached the highest tilt.
  for (int frame = 1; frame <= static_cast<int>(1.5f * GetParam().halfPeriod * kFine); ++frame) {
    scene.world.Step();
    if (scene.Tilt() > peak) {
      peak = scene.Tilt();
      peakFrame = frame;
    }
  }
  EXPECT_NEAR(peak, 5.0f, 0.05f);
  EXPECT_NEAR(static_cast<float>(peakFrame) / kFine, GetParam().halfPeriod, 3.0f / kFine);
}

// The half period is half the fire rate, but at least 0.15 s: 0.2 would give 0.1 and is raised to
// 0.15, while 0.5 gives 0.25.
INSTANTIATE_TEST_SUITE_P(Rates, WeaponRecoil,
                         ::testing::Values(RecoilCase{"FastestRateHitsTheFloor", 0.2f, 0.15f},
                                           RecoilCase{"BelowTheClampStillTheFloor", 0.1f, 0.15f},
                                           RecoilCase{"HalfSecond", 0.5f, 0.25f},
                                           RecoilCase{"OneSecond", 1.0f, 0.5f}),
                         [](const auto& test) { return test.param.name; });

TEST(WeaponController, StoreCensorFiresAndPlaysFeedbackWithoutRecoil) {
  CombatScene scene;
  scene.Build(/*storeCensor=*/true);
  scene.player->fireRate = 0.25f;
  // Lets the feedback timer run past its target first, so that the shot inside EnableFire already
  // plays.
  scene.world.Step(Frames(0.25f));

  scene.weapon->EnableFire();
  scene.world.Step(Frames(0.5f));
  EXPECT_EQ(scene.Out(scene.templates.projectile), 3);
  EXPECT_EQ(scene.Played(CombatScene::kRigid), 3);
  EXPECT_TRUE(scene.weapon->recoilAnimation.IsNull());
  EXPECT_NEAR(scene.Tilt(), 0.0f, 1e-3f);
}

// ---------------------------------------------------------------- feedback

struct BurstCase {
  std::string name;
  float power;
  int plays;
};

class WeaponBurst : public ::testing::TestWithParam<BurstCase> {};

// Counts the whole numbers from 0 that are below power + 1: for 2.5 the bound is 3.5, so 0, 1, 2
// and 3 give four plays. A burst also puts the timer back to exactly zero.
TEST_P(WeaponBurst, PlaysRigidOnceForEveryWholeNumberBelowPowerPlusOne) {
  CombatScene scene;
  scene.Build();
  scene.player->power = GetParam().power;
  scene.world.Step(Frames(0.25f));  // past the throttle

  scene.weapon->EnableFire();
  EXPECT_EQ(scene.Played(CombatScene::kRigid), GetParam().plays);
  EXPECT_EQ(scene.weapon->timer, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Powers, WeaponBurst,
                         ::testing::Values(BurstCase{"PowerZero", 0.0f, 1},
                                           BurstCase{"PowerTwo", 2.0f, 3},
                                           BurstCase{"PowerTwoAndAHalf", 2.5f, 4},
                                           BurstCase{"PowerFour", 4.0f, 5},
                                           // power + 1 is 8 in float, as the label shows it
                                           BurstCase{"JustAboveSeven", 7.0000005f, 8}),
                         [](const auto& test) { return test.param.name; });

struct ThrottleCase {
  std::string name;
  float fireRate;
  float targetTimer;
  float lead;  // seconds of frames before the fire starts
  int shots;
  int bursts;
};

class WeaponThrottle : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(WeaponThrottle, PlaysABurstOnlyOnceTheTimerIsPastTheTarget) {
  const ThrottleCase& c = GetParam();
  CombatScene scene;
  scene.Build();
  scene.player->fireRate = c.fireRate;
  scene.weapon->targetTimer = c.targetTimer;
  scene.world.Step(Frames(c.lead));

  scene.weapon->EnableFire();
  // The first shot came with EnableFire, so only shots - 1 intervals remain.
  scene.world.Step(Frames(c.fireRate) * (c.shots - 1));
  ASSERT_EQ(scene.Out(scene.templates.projectile), c.shots);
  EXPECT_EQ(scene.Played(CombatScene::kRigid), c.bursts);
}

// The timer restarts at a burst, not at a shot. At 0.125 s against 0.2, shots 1, 3 and 5 play,
// because the timer reads only 0.125 at shots 2 and 4. With rate and target both 0.25, shot 2
// finds the timer equal and stays silent, and shot 3 plays at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Intervals, WeaponThrottle,
    ::testing::Values(ThrottleCase{"EveryShotWhenSlowerThanTheTarget", 0.25f, 0.2f, 0.25f, 4, 4},
                      ThrottleCase{"EveryOtherShotWhenFaster", 0.125f, 0.2f, 0.25f, 5, 3},
                      ThrottleCase{"EqualToTheTargetIsNotPast", 0.25f, 0.25f, 0.3f, 4, 2},
                      ThrottleCase{"NoBurstBeforeTheTimerHasRun", 0.5f, 0.2f, 0.0f, 1, 0}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Korvane::testing

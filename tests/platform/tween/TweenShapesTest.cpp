/*
 * Checks the pure curve functions behind punches, shakes and jumps, without a world or an engine.
 * Progress from 0 to 1 goes in as the last argument and an offset from rest comes out. The tests
 * sample that range and look at the ends, the limits and the peaks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/tween/TweenShapes.h"

namespace platform {
namespace {

TEST(TweenShapes, EveryShapeIsZeroAtBothEnds) {
  const Vec3 v(1.0f, 2.0f, 3.0f);
  // Exact zeros, not near ones: a shape is added to a resting value, which must come back
  // unchanged at the end.
  for (const float p : {0.0f, 1.0f}) {
    EXPECT_EQ(PunchSwing(10, 1.0f, p), 0.0f);
    EXPECT_EQ(ShakeOffset(v, 10, 90.0f, true, 7u, p), Vec3(0.0f));
    EXPECT_EQ(JumpLift(2.0f, 3, p), 0.0f);
  }
}

TEST(TweenShapes, PunchSwingsTowardTheAmountAndElasticityLimitsTheBackSwing) {
  float highest = 0.0f;
  float lowestElastic = 0.0f;
  float lowestStiff = 0.0f;
  float lowestUnset = 0.0f;
  // Samples only the inside of the range. The extremes start at 0, so a lowest value that stays 0
  // means the swing never went below rest.
  for (int i = 1; i < 1000; ++i) {
    const float p = static_cast<float>(i) / 1000.0f;
    highest = std::max(highest, PunchSwing(4, 1.0f, p));
    lowestElastic = std::min(lowestElastic, PunchSwing(4, 1.0f, p));
    lowestStiff = std::min(lowestStiff, PunchSwing(4, 0.0f, p));
    lowestUnset = std::min(lowestUnset, PunchSwing(4, std::nanf(""), p));
  }
  EXPECT_GT(highest, 0.8f);
  EXPECT_LE(highest, 1.0f);
  // Full elasticity swings back past -0.7, while an elasticity of 0 leaves only the swings toward
  // the amount.
  EXPECT_LT(lowestElastic, -0.7f);
  EXPECT_EQ(lowestStiff, 0.0f);
  EXPECT_EQ(lowestUnset, 0.0f);  // a NaN elasticity swings like 0, never NaN
}

TEST(TweenShapes, ShakeStaysWithinEachAxisStrengthAndRepeatsForASeed) {
  const Vec3 strength(2.0f, 0.0f, 0.5f);
  bool differs = false;
  for (int i = 1; i < 200; ++i) {
    const float p = static_cast<float>(i) / 200.0f;
    const Vec3 a = ShakeOffset(strength, 6, 90.0f, false, 11u, p);
    EXPECT_LE(std::abs(a.x), 2.0f + 1e-5f);
    // An axis with no strength must not move at all, so this one has no rounding allowance.
    EXPECT_EQ(a.y, 0.0f);
    EXPECT_LE(std::abs(a.z), 0.5f + 1e-5f);
    EXPECT_EQ(a, ShakeOffset(strength, 6, 90.0f, false, 11u, p));
    // Two seeds may agree at single points, so one difference anywhere in the range is enough.
    differs = differs || a != ShakeOffset(strength, 6, 90.0f, false, 12u, p);
  }
  EXPECT_TRUE(differs);
}

TEST(TweenShapes, ShakeWithoutRandomnessAlternatesAtFullStrength) {
  // Three jolts in four equal segments: the jolts sit at 1/4, 2/4 and 3/4.
  const float first = ShakeOffset(Vec3(1.0f), 3, 0.0f, false, 5u, 0.25f).x;
  // The sign of the first jolt is left open; only its size and the flips after it are fixed.
  EXPECT_FLOAT_EQ(std::abs(first), 1.0f);
  EXPECT_FLOAT_EQ(ShakeOffset(Vec3(1.0f), 3, 0.0f, false, 5u, 0.5f).x, -first);
  EXPECT_FLOAT_EQ(ShakeOffset(Vec3(1.0f), 3, 0.0f, false, 5u, 0.75f).x, first);
}

TEST(TweenShapes, JumpHopsPeakAtTheirMiddles) {
  EXPECT_FLOAT_EQ(JumpLift(1.35f, 1, 0.5f), 1.35f);
  // Two hops share the range, so each takes half of it: the first peaks at 0.25 and lands at 0.5.
  EXPECT_FLOAT_EQ(JumpLift(2.0f, 2, 0.25f), 2.0f);
  EXPECT_NEAR(JumpLift(2.0f, 2, 0.5f), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace platform

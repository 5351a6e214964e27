/*
 * Checks rotation, vector, bounds, plane and angle helpers against values worked out by hand. The
 * round trip compares rotations and not angles, because different Euler triples can describe the
 * same turn. Edge cases such as opposite vectors, zero vectors and factors beyond 1 must also give
 * a defined result.
 */
#include <gtest/gtest.h>

#include "platform/math/Geometry.h"
#include "platform/math/Math.h"

namespace platform {
namespace {

TEST(Math, EulerRoundTripsThroughRotations) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 180}, {30, 0, 300}};
  for (const Vec3& euler : cases) {
    const Quat q = RotationFromEuler(euler);
    const Quat back = RotationFromEuler(EulerFromRotation(q));
    EXPECT_LT(AngleBetween(q, back), 1e-2f) << euler.x << " " << euler.y << " " << euler.z;
  }
  EXPECT_TRUE(Approximately(EulerFromRotation(RotationFromEuler({0, -90, 0})), {0, 270, 0}, 1e-3f));
}

TEST(Math, EulerOrderIsZThenXThenY) {
  // z first leaves the forward axis alone; x then pitches it down; y then turns it right.
  const Quat q = RotationFromEuler({90, 90, 45});
  // After the pitch the vector lies along the y axis, so the turn about y cannot change it.
  EXPECT_TRUE(Approximately(q * kForward, Vec3(0, -1, 0), 1e-5f));
}

TEST(Math, SlerpVectorsTurnsDirectionAndLerpsLength) {
  // Halfway is 45 degrees between the axes, with length (1 + 2) / 2 = 1.5.
  EXPECT_TRUE(Approximately(SlerpVectors({1, 0, 0}, {0, 0, 2}, 0.5f),
                            Vec3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 1.5f, 1e-5f));
  // A factor of 7 is held at 1 and gives the end vector.
  EXPECT_TRUE(Approximately(SlerpVectors({1, 0, 0}, {0, 0, 2}, 7.0f), Vec3(0, 0, 2), 1e-5f));
  EXPECT_TRUE(Approximately(SlerpVectors({1, 0, 0}, {-1, 0, 0}, 1.0f), Vec3(-1, 0, 0), 1e-5f));
}

TEST(Math, BoundsAndPlanes) {
  // An empty box at the origin still counts as a point, so the grown box spans x 0 to 2 and y -1
  // to 0.
  Bounds box{{0, 0, 0}, {0, 0, 0}};
  box.Encapsulate(Vec3(2, -1, 0));
  EXPECT_TRUE(Approximately(box.center, Vec3(1, -0.5f, 0)));
  EXPECT_TRUE(Approximately(box.size, Vec3(2, 1, 0)));
  const Plane ground = Plane::FromNormalAndPoint({0, 1, 0}, {0, 2, 0});
  EXPECT_FLOAT_EQ(*ground.Raycast({{0, 5, 0}, {0, -1, 0}}), 3.0f);
  // A ray parallel to the plane or pointing away from it has no hit.
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, {1, 0, 0}}).has_value());
  EXPECT_FALSE(ground.Raycast({{0, 5, 0}, {0, 1, 0}}).has_value());
}

TEST(Math, AngleHelpers) {
  EXPECT_FLOAT_EQ(WrapDegrees(-90.0f), 270.0f);
  EXPECT_FLOAT_EQ(WrapDegrees(720.0f), 0.0f);
  // Takes the short way across 0: +20, not -340.
  EXPECT_FLOAT_EQ(DeltaDegrees(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(DeltaDegrees(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(AngleBetween(Vec3(0), Vec3(1, 0, 0)), 0.0f);
}

}  // namespace
}  // namespace platform

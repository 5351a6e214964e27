/*
 * Checks the disc that a blob shadow puts under an object, given the object's placement matrix.
 * The disc sits at the object's x and z on the ground height, grows with the horizontal scale and
 * loses opacity as the object rises. Bad input must come out as a disc that is invisible or within
 * limits.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/BlobShadow.h"

namespace platform {
namespace {

TEST(BlobShadowTest, LiesOnTheGroundBelowAndFadesWithHeight) {
  struct Case {
    const char* name;
    Vec3 position;
    Vec3 scale;
    float groundHeight;
    ShadowDisc disc;
  };
  // Stands for a broken placement; the result must be a zero disc with no NaN in it.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  // radius 0.5, opacity 0.4, fading out over 4 units of height
  const Case cases[] = {
      {"standing on the ground",
       {2.0f, 0.0f, 7.0f},
       Vec3(1.0f),
       0.0f,
       {{2.0f, 0.0f, 7.0f}, 0.5f, 0.4f}},
      {"halfway up the fade",
       {0.0f, 2.0f, 0.0f},
       Vec3(1.0f),
       0.0f,
       {{0.0f, 0.0f, 0.0f}, 0.5f, 0.2f}},
      {"above the fade", {0.0f, 9.0f, 0.0f}, Vec3(1.0f), 0.0f, {{0.0f, 0.0f, 0.0f}, 0.5f, 0.0f}},
      {"sunk below the ground",
       {0.0f, -1.0f, 0.0f},
       Vec3(1.0f),
       0.0f,
       {{0.0f, 0.0f, 0.0f}, 0.5f, 0.4f}},
      {"on a raised floor", {1.0f, 3.0f, 1.0f}, Vec3(1.0f), 3.0f, {{1.0f, 3.0f, 1.0f}, 0.5f, 0.4f}},
      {"wider in x",
       {0.0f, 0.0f, 0.0f},
       {3.0f, 1.0f, 2.0f},
       0.0f,
       {{0.0f, 0.0f, 0.0f}, 1.5f, 0.4f}},
      {"tall only", {0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 1.0f}, 0.0f, {{0.0f, 0.0f, 0.0f}, 0.5f, 0.4f}},
      {"placed nowhere", {0.0f, kNaN, 0.0f}, Vec3(1.0f), 0.0f, {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f}},
  };
  // Opacity is 0.4 * (1 - height / 4), held between 0 and 0.4: a height of 2 gives 0.2, 9 gives 0
  // and -1 stays at 0.4. Height counts from the ground, so y 3 on a floor at 3 is full strength.
  // Scale (3, 1, 2) gives radius 0.5 * 3 = 1.5, and scale in y has no effect.
  for (const Case& c : cases) {
    BlobShadow shadow(0.5f, 0.4f);
    shadow.groundHeight = c.groundHeight;
    shadow.fadeHeight = 4.0f;
    // Scaling is applied first, so it leaves the position alone.
    const Mat4 placement = glm::scale(glm::translate(Mat4(1.0f), c.position), c.scale);
    const ShadowDisc disc = shadow.DiscBelow(placement);
    EXPECT_TRUE(Approximately(disc.center, c.disc.center)) << c.name;
    EXPECT_FLOAT_EQ(disc.radius, c.disc.radius) << c.name;
    EXPECT_FLOAT_EQ(disc.opacity, c.disc.opacity) << c.name;
  }
}

TEST(BlobShadowTest, OutOfRangeSettingsDrawNothingRatherThanSomethingWrong) {
  const Mat4 atRest(1.0f);
  BlobShadow negative(-1.0f, 0.5f);
  EXPECT_EQ(negative.DiscBelow(atRest).radius, 0.0f);
  BlobShadow tooDark(1.0f, 3.0f);
  EXPECT_EQ(tooDark.DiscBelow(atRest).opacity, 1.0f);
  BlobShadow noFade(1.0f, 0.5f);
  // With no fade height, the slightest rise hides the shadow while an object on the ground keeps
  // it in full. Dividing 0 by 0 there would give NaN, which fails the comparison.
  noFade.fadeHeight = 0.0f;
  EXPECT_EQ(noFade.DiscBelow(glm::translate(Mat4(1.0f), {0.0f, 0.1f, 0.0f})).opacity, 0.0f);
  EXPECT_EQ(noFade.DiscBelow(atRest).opacity, 0.5f);
}

}  // namespace
}  // namespace platform

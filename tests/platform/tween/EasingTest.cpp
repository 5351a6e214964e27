#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/tween/Easing.h"

namespace platform {
namespace {

std::vector<Ease> AllEases() {
  std::vector<Ease> eases;
  for (int i = 0; i < kEaseCount; ++i) {
    eases.push_back(static_cast<Ease>(i));
  }
  return eases;
}

TEST(Easing, EveryEaseRunsFromZeroToOneWithoutJumpsAtTheEnds) {
  for (const Ease ease : AllEases()) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(ApplyEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(ease, 1.0f), 1.0f);
    EXPECT_NEAR(ApplyEase(ease, 1e-6f), 0.0f, 5e-3f);
    EXPECT_NEAR(ApplyEase(ease, 1.0f - 1e-6f), 1.0f, 5e-3f);
  }
}

TEST(Easing, OutIsInMirroredAndInOutIsPointSymmetric) {
  for (int family = 1; family + 2 < kEaseCount; family += 3) {
    const auto in = static_cast<Ease>(family);
    const auto out = static_cast<Ease>(family + 1);
    const auto inOut = static_cast<Ease>(family + 2);
    SCOPED_TRACE(family);
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(ApplyEase(out, t), 1.0f - ApplyEase(in, 1.0f - t), 1e-4f);
      EXPECT_NEAR(ApplyEase(inOut, 1.0f - t), 1.0f - ApplyEase(inOut, t), 1e-4f);
    }
  }
}

TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 1.0f / 3.0f, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(Easing, BackAndElasticOvershootTheEnd) {
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.7f), 1.05f);
  EXPECT_LT(ApplyEase(Ease::InBack, 0.3f), -0.05f);
  EXPECT_GT(ApplyEase(Ease::OutElastic, 0.1f), 1.1f);
}

TEST(Easing, DefaultIsOutQuad) {
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(Easing, ProgressOutsideTheLegIsClamped) {
  EXPECT_EQ(ApplyEase(Ease::OutBack, -2.0f), 0.0f);
  EXPECT_EQ(ApplyEase(Ease::InElastic, 3.0f), 1.0f);
  EXPECT_EQ(ApplyEase(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace platform

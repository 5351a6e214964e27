/*
 * Checks the sky's colour by calling the static SkyDrawer::ColorAt directly with two end colours
 * and an upness. The first test pins the ends, the middle and a NaN; the second pins the shape of
 * the curve close to the horizon.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/gpu/SkyDrawer.h"

namespace app {
namespace {

using platform::Color;

TEST(SkyDrawerTest, BlendsFromTheHorizonUpToTheZenith) {
  struct Case {
    const char* name;
    float upness;
    Color color;
  };
  const Color horizon{0.8f, 0.9f, 1.0f, 1.0f};
  const Color zenith{0.2f, 0.4f, 1.0f, 1.0f};
  // The halfway row is the plain mean, (0.8 + 0.2) / 2 = 0.5 and (0.9 + 0.4) / 2 = 0.65, so the
  // easing must pass through the midpoint.
  const Case cases[] = {
      {"level with the horizon", 0.0f, horizon},
      {"below the horizon", -0.5f, horizon},
      {"halfway up the blend", SkyDrawer::kFullUp * 0.5f, {0.5f, 0.65f, 1.0f, 1.0f}},
      {"at the top of the blend", SkyDrawer::kFullUp, zenith},
      {"straight up", 1.0f, zenith},
      {"a line of sight of no number", std::numeric_limits<float>::quiet_NaN(), horizon},
  };
  for (const Case& c : cases) {
    const Color color = SkyDrawer::ColorAt(horizon, zenith, c.upness);
    EXPECT_NEAR(color.r, c.color.r, 1e-5f) << c.name;
    EXPECT_NEAR(color.g, c.color.g, 1e-5f) << c.name;
    EXPECT_NEAR(color.b, c.color.b, 1e-5f) << c.name;
  }
}

TEST(SkyDrawerTest, HoldsTheHorizonsColourJustAboveIt) {
  const Color horizon{1.0f, 1.0f, 1.0f, 1.0f};
  const Color zenith{0.0f, 0.0f, 0.0f, 1.0f};
  // Eased: a tenth of the way up moves the colour less than a tenth of the way.
  const Color low = SkyDrawer::ColorAt(horizon, zenith, SkyDrawer::kFullUp * 0.1f);
  // A straight blend would give 0.9 here and fail.
  EXPECT_GT(low.r, 0.95f);
  EXPECT_LT(low.r, 1.0f);
}

}  // namespace
}  // namespace app

/*
 * Pins down ApplyEase: its ends, the symmetry of its curves, known values, out-of-range input, and
 * bitwise agreement between the overload for one value and the one for many. The sweeping tests
 * make their curves by casting integers to Ease, so they need the enum to run without gaps from 0
 * to kEaseCount. The symmetry test also needs the values after 0 to come in groups of three: in,
 * out, in-out.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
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
    // The tolerance leaves room for curves that start steeply: OutCirc at 1e-6 is already at about
    // sqrt(2e-6) = 0.0014.
    EXPECT_NEAR(ApplyEase(ease, 1e-6f), 0.0f, 5e-3f);
    EXPECT_NEAR(ApplyEase(ease, 1.0f - 1e-6f), 1.0f, 5e-3f);
  }
}

TEST(Easing, OutIsInMirroredAndInOutIsPointSymmetric) {
  // Families begin at 1, 4, 7 and so on; value 0 belongs to no group of three, and the bound on
  // family + 2 keeps the last cast inside the enum.
  for (int family = 1; family + 2 < kEaseCount; family += 3) {
    const auto in = static_cast<Ease>(family);
    const auto out = static_cast<Ease>(family + 1);
    const auto inOut = static_cast<Ease>(family + 2);
    SCOPED_TRACE(family);
    // Samples 0.05 to 0.95, on both sides of the middle, where the in-out curves change halves.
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
  // Worked from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, InExpo at 0.5 is 2^-5 =
  // 0.03125, and InBack dips below zero before it rises.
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

TEST(Easing, SineCurvesAgreeWithTheLibrarysTrigonometry) {
  struct Case {
    const char* name;
    Ease ease;
    double (*reference)(double);
  };
  constexpr double kPi = std::numbers::pi;
  const Case cases[] = {
      {"InSine", Ease::InSine, [](double t) { return 1.0 - std::cos(t * kPi / 2.0); }},
      {"OutSine", Ease::OutSine, [](double t) { return std::sin(t * kPi / 2.0); }},
      {"InOutSine", Ease::InOutSine, [](double t) { return 0.5 * (1.0 - std::cos(t * kPi)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 1; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000.0f;
      // Floats just below 1 are about 6e-8 apart, so 2e-7 allows an error of only some three steps
      // there. ASSERT stops at the first miss instead of reporting up to 999 of them.
      ASSERT_NEAR(ApplyEase(c.ease, t), c.reference(t), 2e-7) << "at " << t;
    }
  }
}

TEST(Easing, ManyAtOnceEaseExactlyAsOneAtATime) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Mixes ordinary values with both zeros, values to clamp, infinities and NaN. There are 14 of
  // them, so a loop working in groups of 4 or 8 would also have a remainder to handle.
  const std::vector<float> progress = {
      -1.0f, -0.0f,  0.0f, 1e-7f, 0.1f,      1.0f / 3.0f, 0.5f,
      0.7f,  0.999f, 1.0f, 2.0f,  kInfinity, -kInfinity,  std::numeric_limits<float>::quiet_NaN()};
  std::vector<float> eased(progress.size());
  for (const Ease ease : AllEases()) {
    SCOPED_TRACE(static_cast<int>(ease));
    ApplyEase(ease, progress, eased);
    for (std::size_t i = 0; i < progress.size(); ++i) {
      // Bits are compared because == can't tell -0 from 0 and is false for NaN against NaN.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(eased[i]),
                std::bit_cast<std::uint32_t>(ApplyEase(ease, progress[i])))
          << "at " << progress[i];
    }
  }
}

TEST(Easing, BackAndElasticOvershootTheEnd) {
  // The out curves pass 1 before settling and the in curve dips below 0 first, so callers can't
  // assume that eased values stay between 0 and 1.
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
  // NaN counts as no progress. It needs its own care, since std::clamp would hand it through
  // unchanged.
  EXPECT_EQ(ApplyEase(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace platform

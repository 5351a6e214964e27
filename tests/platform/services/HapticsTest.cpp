/*
 * Checks how a haptic pulse is switched, scaled and filtered before it reaches the output.
 * HapticsRecorder keeps what was let through, so each case sets the switch and the scale, plays
 * one pulse and compares. The last test covers LoggingHaptics, which writes pulses to the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/services/Haptics.h"
#include "platform/services/HapticsRecorder.h"
#include "platform/services/LoggingHaptics.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// pulse holds the amplitude and then the seconds; emitted is nullopt when nothing may reach the
// output.
struct PlayCase {
  const char* label;
  bool enabled;
  float scale;
  HapticPulse pulse;
  std::optional<HapticPulse> emitted;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const PlayCase& c, std::ostream* out) {
  *out << c.label;
}

class HapticsPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(HapticsPlay, AppliesTheSwitchAndTheScale) {
  const PlayCase& c = GetParam();
  HapticsRecorder haptics;
  haptics.SetEnabled(c.enabled);
  haptics.SetAmplitudeScale(c.scale);
  haptics.Play(c.pulse);
  if (c.emitted) {
    // Stops the test on a wrong count, so that the next line does not index an empty list.
    ASSERT_EQ(haptics.Pulses().size(), 1u);
    EXPECT_EQ(haptics.Pulses()[0], *c.emitted);
  } else {
    EXPECT_TRUE(haptics.Pulses().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HapticsPlay,
    ::testing::Values(PlayCase{"AsGiven", true, 1.0f, {0.5f, 0.1f}, HapticPulse{0.5f, 0.1f}},
                      PlayCase{"Halved", true, 0.5f, {0.8f, 0.2f}, HapticPulse{0.4f, 0.2f}},
                      PlayCase{"CappedAtFull", true, 3.0f, {0.5f, 0.1f}, HapticPulse{1.0f, 0.1f}},
                      PlayCase{"SwitchedOff", false, 1.0f, {0.5f, 0.1f}, std::nullopt},
                      PlayCase{"ZeroScale", true, 0.0f, {0.5f, 0.1f}, std::nullopt},
                      PlayCase{"NegativeScale", true, -2.0f, {0.5f, 0.1f}, std::nullopt},
                      PlayCase{"NaNScale", true, kNaN, {0.5f, 0.1f}, std::nullopt},
                      PlayCase{"NaNAmplitude", true, 1.0f, {kNaN, 0.1f}, std::nullopt},
                      PlayCase{"NegativeDuration", true, 1.0f, {0.5f, -1.0f}, std::nullopt},
                      PlayCase{"EndlessDuration", true, 1.0f, {0.5f, kInfinity}, std::nullopt}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(Haptics, TheScaleReadsBackClean) {
  HapticsRecorder haptics;
  haptics.SetAmplitudeScale(kNaN);
  EXPECT_EQ(haptics.AmplitudeScale(), 0.0f);
  // A scale above 1 is kept as given; the cap applies to the scaled pulse, so a weak pulse can
  // still be boosted.
  haptics.SetAmplitudeScale(1.5f);
  EXPECT_EQ(haptics.AmplitudeScale(), 1.5f);
}

TEST(Haptics, TheDefaultLogsEachPulseAtDebugLevel) {
  testing::TestWorld world;
  LoggingHaptics haptics;
  haptics.Play({0.5f, 0.1f});
  EXPECT_TRUE(world.Log().Contains(LogLevel::Debug, "amplitude 0.50 for 0.100 s"));
}

}  // namespace
}  // namespace platform

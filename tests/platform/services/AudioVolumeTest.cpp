/*
 * Checks that the master volume is held between 0 and 1 and that the output is told only of real
 * changes. An AudioVolumeRecorder stands in for the output and keeps the values applied to it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/services/AudioVolume.h"
#include "platform/services/AudioVolumeRecorder.h"

namespace platform {
namespace {

struct VolumeCase {
  const char* name;
  float requested;
  float expected;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const VolumeCase& c, std::ostream* out) {
  *out << c.name;
}

class AudioVolumeClamp : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(AudioVolumeClamp, KeepsTheVolumeBetweenSilentAndFull) {
  AudioVolumeRecorder volume;
  volume.SetMasterVolume(GetParam().requested);
  // An exact comparison also catches a NaN that slips through, since NaN equals nothing.
  EXPECT_EQ(volume.MasterVolume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioVolumeClamp,
    ::testing::Values(VolumeCase{"Half", 0.5f, 0.5f}, VolumeCase{"Silent", 0.0f, 0.0f},
                      VolumeCase{"Full", 1.0f, 1.0f}, VolumeCase{"BelowSilent", -0.1f, 0.0f},
                      VolumeCase{"AboveFull", 7.0f, 1.0f},
                      VolumeCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      VolumeCase{"Infinity", std::numeric_limits<float>::infinity(), 1.0f},
                      VolumeCase{"MinusInfinity", -std::numeric_limits<float>::infinity(), 0.0f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AudioVolume, TheOutputHearsOnlyChanges) {
  AudioVolumeRecorder volume;
  EXPECT_EQ(volume.MasterVolume(), 1.0f);
  volume.SetMasterVolume(0.3f);
  volume.SetMasterVolume(0.3f);
  volume.SetMasterVolume(5.0f);
  // The starting volume of 1 is not applied, the repeated 0.3 is dropped, and 5 is recorded after
  // clamping, as 1.
  EXPECT_EQ(volume.Applied(), (std::vector<float>{0.3f, 1.0f}));
}

}  // namespace
}  // namespace platform

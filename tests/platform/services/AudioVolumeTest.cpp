#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/services/AudioVolume.h"
#include "platform/services/AudioVolumeRecorder.h"

namespace platform {
namespace {

struct VolumeCase {
  float requested;
  float expected;
};

class AudioVolumeClamp : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(AudioVolumeClamp, KeepsTheVolumeBetweenSilentAndFull) {
  AudioVolumeRecorder volume;
  volume.SetMasterVolume(GetParam().requested);
  EXPECT_EQ(volume.MasterVolume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioVolumeClamp,
    ::testing::Values(VolumeCase{0.5f, 0.5f}, VolumeCase{0.0f, 0.0f}, VolumeCase{1.0f, 1.0f},
                      VolumeCase{-0.1f, 0.0f}, VolumeCase{7.0f, 1.0f},
                      VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                      VolumeCase{std::numeric_limits<float>::infinity(), 1.0f},
                      VolumeCase{-std::numeric_limits<float>::infinity(), 0.0f}));

TEST(AudioVolume, TheOutputHearsOnlyChanges) {
  AudioVolumeRecorder volume;
  EXPECT_EQ(volume.MasterVolume(), 1.0f);
  volume.SetMasterVolume(0.3f);
  volume.SetMasterVolume(0.3f);
  volume.SetMasterVolume(5.0f);
  EXPECT_EQ(volume.Applied(), (std::vector<float>{0.3f, 1.0f}));
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "app/session/GameSession.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace app {
namespace {

TEST(SoundBankTest, EverySoundIsAudibleInRangeAndEndsWithoutAClick) {
  const SoundBank bank;
  ASSERT_FALSE(bank.Names().empty());
  for (const std::string_view name : bank.Names()) {
    const std::span<const float> samples = bank.Find(name);
    ASSERT_GT(samples.size(), 100u) << name;
    float loudest = 0.0f;
    for (const float sample : samples) {
      ASSERT_TRUE(std::abs(sample) <= 1.0f) << name;
      loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.1f) << name;
    EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
    EXPECT_LT(std::abs(samples.back()), 0.05f) << name;
  }
  EXPECT_TRUE(bank.Find("no such sound").empty());
}

TEST(SoundBankTest, HoldsEverySoundTheGamesFeedbackNames) {
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  options.dataFolder =
      std::filesystem::path(::testing::TempDir()) / ("korvane-sounds-" + std::to_string(getpid()));
  GameSession session(options, {});
  session.World().RunFrame(1.0f / 60.0f);
  const SoundBank bank;
  int named = 0;
  for (const auto* player : session.World().FindComponentsInScene<platform::FeedbackPlayer>(
           platform::Search::IncludeInactive)) {
    for (const platform::FeedbackEffect& effect : player->effects) {
      if (const auto* sound = std::get_if<platform::SoundEffect>(&effect)) {
        ++named;
        EXPECT_FALSE(bank.Find(sound->sound).empty()) << sound->sound;
      }
    }
  }
  EXPECT_GT(named, 0);
}

TEST(AudioMixerTest, MixesAtTheVolumesAndLetsSoundsEnd) {
  const std::vector<float> tone(10, 0.5f);
  const std::vector<float> other(10, 0.5f);
  AudioMixer mixer;
  mixer.SetMasterVolume(0.5f);
  mixer.Play(tone, 1.0f);
  mixer.Play(other, 0.5f);
  std::vector<float> out(6);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 0.5f * 0.5f + 0.5f * 0.5f * 0.5f);
  EXPECT_EQ(mixer.PlayingCount(), 2u);
  mixer.Mix(out);
  EXPECT_GT(out[3], 0.0f);
  EXPECT_EQ(out[4], 0.0f);  // the 10 samples ran out after 4 of these 6
  EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(AudioMixerTest, ClampsVolumesAndOutput) {
  const std::vector<float> loud(4, 1.0f);
  AudioMixer mixer;
  mixer.SetMasterVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(mixer.MasterVolume(), 0.0f);
  mixer.SetMasterVolume(3.0f);
  EXPECT_EQ(mixer.MasterVolume(), 1.0f);
  mixer.Play(loud, 1.0f);
  mixer.Play(loud, 1.0f);
  mixer.Play(loud, std::numeric_limits<float>::quiet_NaN());
  std::vector<float> out(4);
  mixer.Mix(out);
  EXPECT_EQ(out[0], 1.0f);
}

TEST(AudioMixerTest, AFullMixerGivesUpTheVoiceNearestItsEnd) {
  const std::vector<std::vector<float>> longSounds(AudioMixer::kVoices - 1,
                                                   std::vector<float>(100, 0.01f));
  const std::vector<float> shortSound(3, 0.01f);
  AudioMixer mixer;
  mixer.Play(shortSound, 1.0f);
  for (const std::vector<float>& longSound : longSounds) {
    mixer.Play(longSound, 1.0f);
  }
  const std::vector<float> marker(100, 0.5f);
  mixer.Play(marker, 1.0f);
  EXPECT_EQ(mixer.PlayingCount(), AudioMixer::kVoices);
  std::vector<float> out(10);
  mixer.Mix(out);
  // Every long voice and the marker, and no short sound: it was the one replaced.
  EXPECT_NEAR(out[5], 0.01f * (AudioMixer::kVoices - 1) + 0.5f, 1e-4f);
}

TEST(AudioMixerTest, ABurstOfTheSameSoundInOneFrameIsOneVoiceAtItsLoudest) {
  const std::vector<float> shot(8, 0.5f);
  AudioMixer mixer;
  for (const float volume : {0.2f, 0.6f, 0.4f, 0.6f, 0.1f}) {
    mixer.Play(shot, volume);
  }
  EXPECT_EQ(mixer.PlayingCount(), 1u);
  std::vector<float> out(4);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 0.5f * 0.6f);
  mixer.Play(shot, 0.2f);  // the first voice has begun: this one is a sound of its own
  EXPECT_EQ(mixer.PlayingCount(), 2u);
}

TEST(AudioMixerTest, SilenceEndsEveryVoiceAndStartsNone) {
  const std::vector<float> tone(100, 0.5f);
  AudioMixer mixer;
  mixer.Play(tone, 1.0f);
  std::vector<float> out(10);
  mixer.Mix(out);
  mixer.SetMasterVolume(0.0f);
  EXPECT_EQ(mixer.PlayingCount(), 0u);
  mixer.Play(tone, 1.0f);
  EXPECT_EQ(mixer.PlayingCount(), 0u);
  mixer.SetMasterVolume(1.0f);  // nothing resumes halfway through
  mixer.Mix(out);
  EXPECT_EQ(out[0], 0.0f);
  mixer.Play(tone, 1.0f);
  mixer.Mix(out);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
}

}  // namespace
}  // namespace app

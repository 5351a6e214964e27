/*
 * Takes the sound path stage by stage: the bank's samples, the mixer that sums its voices at their
 * volumes, and the limiter that holds the sum at a ceiling. The mixer tests turn on the order of
 * Play, SetMasterVolume and Mix, and the length of the buffer given to Mix sets how far the voices
 * move on. Expected values are small sums that can be worked by hand. One test opens a whole game
 * session, to collect the sound names its feedback asks for.
 */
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
#include "app/audio/PeakLimiter.h"
#include "app/audio/SoundBank.h"
#include "app/session/GameSession.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/testing/ScratchFolder.h"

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
      // NaN compares false and so fails here; the std::max below would pass over it and keep the
      // old peak.
      ASSERT_TRUE(std::abs(sample) <= 1.0f) << name;
      loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_GT(loudest, 0.1f) << name;
    // A sound that starts or ends away from zero makes the output jump, which is heard as a click.
    EXPECT_LT(std::abs(samples.front()), 0.05f) << name;
    EXPECT_LT(std::abs(samples.back()), 0.05f) << name;
  }
  EXPECT_TRUE(bank.Find("no such sound").empty());
}

TEST(SoundBankTest, HoldsEverySoundTheGamesFeedbackNames) {
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  const platform::testing::ScratchFolder scratch("sounds");
  options.dataFolder = scratch.Path();
  GameSession session(options, {});
  session.World().RunFrame(1.0f / 60.0f);
  const SoundBank bank;
  int named = 0;
  // Inactive objects are searched too, so a sound on something still switched off after the first
  // frame is checked as well.
  for (const auto* player : session.World().FindComponentsInScene<platform::FeedbackPlayer>(
           platform::Search::IncludeInactive)) {
    for (const platform::FeedbackEffect& effect : player->effects) {
      if (const auto* sound = std::get_if<platform::SoundEffect>(&effect)) {
        ++named;
        EXPECT_FALSE(bank.Find(sound->sound).empty()) << sound->sound;
      }
    }
  }
  // Without this, a search that finds no player would pass with nothing checked.
  EXPECT_GT(named, 0);
}

TEST(AudioMixerTest, MixesAtTheVolumesAndLetsSoundsEnd) {
  const std::vector<float> tone(10, 0.5f);
  // Equal values in a buffer of their own make a second voice; playing `tone` twice before a Mix
  // would leave one.
  const std::vector<float> other(10, 0.5f);
  AudioMixer mixer;
  mixer.SetMasterVolume(0.5f);
  mixer.Play(tone, 1.0f);
  mixer.Play(other, 0.5f);
  std::vector<float> out(6);
  mixer.Mix(out);
  // 0.25 from the first voice and 0.125 from the second: 0.375, low enough for the limiter to
  // leave alone.
  EXPECT_FLOAT_EQ(out[0], 0.5f * 0.5f + 0.5f * 0.5f * 0.5f);
  EXPECT_EQ(mixer.PlayingCount(), 2u);
  mixer.Mix(out);
  EXPECT_GT(out[3], 0.0f);
  EXPECT_EQ(out[4], 0.0f);  // the 10 samples ran out after 4 of these 6
  EXPECT_EQ(mixer.PlayingCount(), 0u);
}

TEST(AudioMixerTest, ClampsVolumesAndLimitsTheOutputBelowFullScale) {
  const std::vector<float> loud(4, 1.0f);
  AudioMixer mixer;
  // NaN has to end as silence. A bare std::clamp would let it through, since no comparison with
  // NaN is true.
  mixer.SetMasterVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(mixer.MasterVolume(), 0.0f);
  mixer.SetMasterVolume(3.0f);
  EXPECT_EQ(mixer.MasterVolume(), 1.0f);
  mixer.Play(loud, 1.0f);
  mixer.Play(loud, 1.0f);
  mixer.Play(loud, std::numeric_limits<float>::quiet_NaN());
  std::vector<float> out(4);
  mixer.Mix(out);
  // Two full-scale voices (the third is silent) come out at the limiter's ceiling.
  EXPECT_FLOAT_EQ(out[0], PeakLimiter::kCeiling);
}

// One run of samples and what each becomes, position by position. The name is the test's suffix,
// so it must be unique and made of letters, digits or underscores.
struct LimiterCase {
  const char* name;
  std::vector<float> in;
  std::vector<float> out;  // what comes out of a fresh limiter
};

class PeakLimiterTest : public ::testing::TestWithParam<LimiterCase> {};

TEST_P(PeakLimiterTest, PassesQuietSoundAndHoldsLoudSoundAtTheCeiling) {
  // Each case gets its own limiter, because the gain left by one sample carries over to the next.
  PeakLimiter limiter(SoundBank::kSampleRate);
  std::vector<float> samples = GetParam().in;
  limiter.Process(samples);
  ASSERT_EQ(samples.size(), GetParam().out.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_NEAR(samples[i], GetParam().out[i], 1e-4f) << "sample " << i;
  }
}

constexpr float kTop = PeakLimiter::kCeiling;

// A peak of 2 needs a gain of kCeiling / 2, and the 0.5 after it comes out near 0.2226 although it
// would fit untouched. The two samples of 24 differ only in sign, so both land on the ceiling with
// their signs kept. NaN turns into 0 and does not spoil the infinity that follows it.
INSTANTIATE_TEST_SUITE_P(
    Samples, PeakLimiterTest,
    ::testing::Values(
        LimiterCase{"QuietPassesUntouched", {0.1f, -0.5f, 0.89f}, {0.1f, -0.5f, 0.89f}},
        LimiterCase{"APeakMeetsTheCeiling", {2.0f}, {kTop}},
        LimiterCase{"TwentyFourFullVoices", {-24.0f, 24.0f}, {-kTop, kTop}},
        // Right after a peak of 2 the gain is still about half: quiet sound stays down.
        LimiterCase{"TheGainComesBackSlowly", {2.0f, 0.5f}, {kTop, 0.5f * 0.4451f}},
        LimiterCase{
            "NotANumberIsSilence",
            {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()},
            {0.0f, kTop}}),
    [](const ::testing::TestParamInfo<LimiterCase>& test) { return test.param.name; });

TEST(PeakLimiterTest, TheGainIsBackToOneWithinHalfASecond) {
  PeakLimiter limiter(SoundBank::kSampleRate);
  std::vector<float> samples(SoundBank::kSampleRate / 2, 0.1f);
  // The peak comes first, so the rest of the half second is left for the gain to climb back.
  samples[0] = 8.0f;
  limiter.Process(samples);
  // The gain nears 1 from below. Above 0.99 it turns the last 0.1 into at least 0.099, which is
  // where the 1e-3 tolerance comes from.
  EXPECT_LT(limiter.Gain(), 1.0f);
  EXPECT_GT(limiter.Gain(), 0.99f);
  EXPECT_NEAR(samples.back(), 0.1f, 1e-3f);
}

TEST(AudioMixerTest, AFullMixerGivesUpTheVoiceNearestItsEnd) {
  // Separate buffers, so that each is a voice of its own. With the short sound they fill the
  // mixer, and the marker can only get in by replacing one.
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
  // The loudest volume is neither first nor last, so keeping either of those would fail. Adding
  // the five up would give 0.5 * 1.9 in place of 0.5 * 0.6.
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
  // Only 10 of the tone's 100 samples have played, so it is the zero volume that ends the voice.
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

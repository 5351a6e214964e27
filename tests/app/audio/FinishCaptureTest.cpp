#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/audio/AudioMixer.h"
#include "app/audio/SoundBank.h"
#include "app/audio/SynthSoundOutput.h"
#include "app/session/GameSession.h"
#include "main/PreferenceKeys.h"
#include "platform/services/DataFolder.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "player/PlayerControllerSM.h"

namespace app {
namespace {

// The program's game with its sounds, on a data folder of its own (removed again), played from
// the tap straight down the middle of a level into its finish area; every frame's sound is
// pulled from the mixer as the device would.
class FinishCapture {
 public:
  explicit FinishCapture(int shownLevel) {
    options_.assetsFolder = KORVANE_ASSETS_DIR;
    options_.dataFolder =
        std::filesystem::path(::testing::TempDir()) /
        ("korvane-capture-" + std::to_string(getpid()) + "-" + std::to_string(shownLevel));
    std::filesystem::remove_all(options_.dataFolder);
    {
      platform::SqlitePreferenceStore store(platform::DataFolder::Locate(options_.dataFolder));
      store.SetInt(Korvane::Main::PreferenceKeys::kLastLevel, shownLevel - 1);
    }
    session_ = std::make_unique<GameSession>(
        options_, SessionDevices{.sound = std::make_shared<SynthSoundOutput>(sounds_, mixer_)});
  }
  ~FinishCapture() {
    session_.reset();
    std::filesystem::remove_all(options_.dataFolder);
  }

  // The sound from the tap to `after` seconds past the run's stop; empty if it never stops.
  std::vector<float> PlayToTheFinish(float after) {
    for (int i = 0; i < 30; ++i) {
      Frame();
    }
    const platform::SceneObject* start = session_->World().FindObject("StartScreen");
    if (start == nullptr) {
      return {};
    }
    session_->Input()->Tap(1, {start->transform.Position().x, start->transform.Position().y});
    const auto& player = Korvane::PlayerController::PlayerControllerSM::instance;
    for (int frame = 0; frame < 120 * 60; ++frame) {
      Frame();
      if (player && player->CurrentStateName() == "Stop") {
        for (int rest = 0; rest < static_cast<int>(after * 60.0f); ++rest) {
          Frame();
        }
        return std::move(sound_);
      }
    }
    return {};
  }

 private:
  void Frame() {
    session_->RunFrame(1.0f / 60.0f);
    std::vector<float> out(SoundBank::kSampleRate / 60);
    mixer_.Mix(out);
    sound_.insert(sound_.end(), out.begin(), out.end());
  }

  const SoundBank sounds_;
  AudioMixer mixer_;
  SessionOptions options_;
  std::unique_ptr<GameSession> session_;
  std::vector<float> sound_;
};

class FinishSound : public ::testing::TestWithParam<int> {};

// Capsules bursting by the dozen, the stop and the win, over whatever else still plays: loud,
// and never at full scale.
TEST_P(FinishSound, NoSampleOfALevelsFinishReachesFullScale) {
  FinishCapture capture(GetParam());
  const std::vector<float> sound = capture.PlayToTheFinish(3.0f);
  ASSERT_FALSE(sound.empty()) << "the run did not stop";
  const auto full =
      std::count_if(sound.begin(), sound.end(), [](float s) { return !(std::abs(s) < 0.999f); });
  float loudest = 0.0f;
  for (const float s : sound) {
    loudest = std::max(loudest, std::abs(s));
  }
  EXPECT_EQ(full, 0) << "loudest " << loudest;
  EXPECT_GT(loudest, 0.3f) << "the finish should still be loud";
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishSound, ::testing::Values(1, 3, 9),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
}  // namespace app

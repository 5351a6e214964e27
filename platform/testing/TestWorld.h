#pragma once

#include <memory>

#include "platform/core/World.h"
#include "platform/services/AnalyticsRecorder.h"
#include "platform/services/AudioVolumeRecorder.h"
#include "platform/services/DebugConsoleRecorder.h"
#include "platform/services/HapticsRecorder.h"
#include "platform/services/ManualRewardedAds.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/MemoryRemoteConfig.h"
#include "platform/services/SeededRandom.h"

namespace platform::testing {

// A world for tests: quiet log (lines are still kept for assertions), a fixed frame time, so
// every run steps exactly the same frames, in-memory services registered under their
// interfaces (reach the doubles through the accessors below), and the engine systems that
// nearly every behaviour needs: tweens, object pools and physics. A test that adds one of those
// systems again gets a fresh one, which the world's lookups then find.
class TestWorld : public World {
 public:
  explicit TestWorld(float frameTime = 1.0f / 60.0f);

  void Step(int frames = 1);
  // Runs whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);
  float FrameTime() const { return frameTime_; }

  MemoryPreferenceStore& Preferences() { return *preferences_; }
  MemoryRemoteConfig& Remote() { return *remote_; }
  AnalyticsRecorder& Analytics() { return *analytics_; }
  HapticsRecorder& Haptic() { return *haptics_; }
  AudioVolumeRecorder& Volume() { return *volume_; }
  ManualRewardedAds& Ads() { return *ads_; }
  DebugConsoleRecorder& Console() { return *console_; }
  SeededRandom& Random() { return *random_; }

 private:
  template <class Interface, class Double>
  std::shared_ptr<Double> Install();

  float frameTime_;
  std::shared_ptr<MemoryPreferenceStore> preferences_;
  std::shared_ptr<MemoryRemoteConfig> remote_;
  std::shared_ptr<AnalyticsRecorder> analytics_;
  std::shared_ptr<HapticsRecorder> haptics_;
  std::shared_ptr<AudioVolumeRecorder> volume_;
  std::shared_ptr<ManualRewardedAds> ads_;
  std::shared_ptr<DebugConsoleRecorder> console_;
  std::shared_ptr<SeededRandom> random_;
};

}  // namespace platform::testing

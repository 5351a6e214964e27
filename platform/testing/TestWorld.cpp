/*
 * Builds a world whose services are test doubles and advances it by a fixed frame time. Each
 * double is registered under its interface and also kept by its own type, so a test inspects the
 * same object that the code under test uses.
 */
#include "platform/testing/TestWorld.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenEngine.h"

namespace platform::testing {

template <class Interface, class Double>
std::shared_ptr<Double> TestWorld::Install() {
  auto service = std::make_shared<Double>();
  SetService<Interface>(service);
  return service;
}

TestWorld::TestWorld(float frameTime)
    : frameTime_(frameTime),
      preferences_(Install<PreferenceStore, MemoryPreferenceStore>()),
      remote_(Install<RemoteConfig, MemoryRemoteConfig>()),
      analytics_(Install<platform::Analytics, AnalyticsRecorder>()),
      haptics_(Install<Haptics, HapticsRecorder>()),
      volume_(Install<AudioVolume, AudioVolumeRecorder>()),
      ads_(Install<RewardedAds, ManualRewardedAds>()),
      console_(Install<DebugConsole, DebugConsoleRecorder>()),
      random_(Install<RandomSource, SeededRandom>()) {
  Log().SetEcho(false);
  AddSystem<TweenEngine>();
  AddSystem<ObjectPool>(*this);
  AddSystem<PhysicsWorld>();
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RunFrame(frameTime_);
  }
}

void TestWorld::StepSeconds(float seconds) {
  // The small subtraction absorbs float error before rounding up: a quotient of 30.00001 runs 30
  // frames, not 31, while 30.6 still runs 31.
  Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f)));
}

}  // namespace platform::testing

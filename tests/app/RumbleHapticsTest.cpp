#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/Backend.h"
#include "app/RumbleHaptics.h"
#include "platform/testing/TestWorld.h"

namespace app {
namespace {

// No window and no sound; a rumble motor that is there or not.
class MotorBackend final : public Backend {
 public:
  std::string Description() const override { return "motor"; }
  bool PumpEvents(BackendListener& /*listener*/) override { return true; }
  bool HasGpu() const override { return false; }
  PixelSize DrawableSize() const override { return {}; }
  PixelSize WindowSize() const override { return {}; }
  void BeginDrawing() override {}
  void Present() override {}
  void SetVsync(bool /*on*/) override {}
  void StartAudio(AudioMixer& /*mixer*/) override {}
  bool Rumble(float /*amplitude*/, float /*seconds*/) override {
    ++asked;
    return plugged;
  }

  bool plugged = false;
  int asked = 0;
};

TEST(RumbleHapticsTest, HandsEveryPulseOnAndTellsOnceEachTimeTheControllerGoesMissing) {
  platform::testing::TestWorld world;
  world.Log().SetLevel(platform::LogLevel::Debug);
  int told = 0;
  world.Log().AddSink([&told](platform::LogLevel, std::string_view text) {
    told += text.find("no controller") != std::string_view::npos ? 1 : 0;
  });
  MotorBackend motor;
  RumbleHaptics haptics(motor);
  const platform::HapticPulse pulse{0.5f, 0.05f};
  for (const bool plugged : {false, false, false, true, true, false, false}) {
    motor.plugged = plugged;
    haptics.Play(pulse);
  }
  EXPECT_EQ(motor.asked, 7);
  EXPECT_EQ(told, 2);

  haptics.SetEnabled(false);  // the vibration setting off: the motor is not even asked
  haptics.Play(pulse);
  EXPECT_EQ(motor.asked, 7);
}

}  // namespace
}  // namespace app

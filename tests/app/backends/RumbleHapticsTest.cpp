/*
 * Sends the same pulse again and again while the controller comes and goes, counting the requests
 * the motor gets and the log lines that report it missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/backends/RumbleHaptics.h"
#include "platform/testing/TestWorld.h"
#include "tests/app/support/MotorBackend.h"

namespace app {
namespace {

TEST(RumbleHapticsTest, HandsEveryPulseOnAndTellsOnceEachTimeTheControllerGoesMissing) {
  platform::testing::TestWorld world;
  world.Log().SetLevel(platform::LogLevel::Debug);
  int told = 0;
  world.Log().AddSink([&told](platform::LogLevel, std::string_view text) {
    told += text.find("no controller") != std::string_view::npos ? 1 : 0;
  });
  testing::MotorBackend motor;
  RumbleHaptics haptics(motor);
  const platform::HapticPulse pulse{0.5f, 0.05f};
  // Two spells without a controller, of three pulses and of two: each is told once, at its first
  // pulse.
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

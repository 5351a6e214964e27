/*
 * Runs a whole game session for three frames per table row and then looks at the joystick service
 * in its world. A row pairs remote overrides with the console switch and says which mode the stick
 * should be in, or that there should be none. The first three rows run with the console on,
 * without an override and with two valid ones. The last two show that a valid mode without the
 * console, or an unknown mode with it, leaves no stick.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/devtools/JoystickTryout.h"
#include "app/session/GameSession.h"
#include "platform/testing/ScratchFolder.h"

namespace app {
namespace {

struct TryoutCase {
  std::string name;
  std::vector<std::string> remote;
  bool console;  // --debug
  // Empty when no stick may appear.
  std::optional<platform::JoystickMode> shown;
};

void PrintTo(const TryoutCase& test, std::ostream* out) {
  *out << test.name;
}

class JoystickTryoutTest : public ::testing::TestWithParam<TryoutCase> {};

TEST_P(JoystickTryoutTest, ShowsTheStickOnlyWhenAskedForWithTheConsole) {
  const TryoutCase& test = GetParam();
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  const platform::testing::ScratchFolder scratch(std::string("tryout-") + test.name);
  options.dataFolder = scratch.Path();
  options.remoteOverrides = test.remote;
  options.debug = test.console;
  {
    // The inner scope ends the session before its data folder is deleted below.
    GameSession session(options, {});
    for (int frame = 0; frame < 3; ++frame) {
      session.RunFrame(1.0f / 60.0f);
    }
    const auto* tryout = session.World().FindService<JoystickTryout>();
    // The service is expected in all rows, even those where it holds no stick.
    ASSERT_NE(tryout, nullptr);
    const platform::VirtualJoystick* stick = tryout->Stick();
    // Stops the test on a mismatch, because `*test.shown` below may only be read when a mode is
    // present.
    ASSERT_EQ(stick != nullptr, test.shown.has_value());
    if (stick != nullptr) {
      EXPECT_EQ(stick->settings.mode, *test.shown);
      EXPECT_FALSE(stick->IsHeld());
    }
  }
  std::filesystem::remove_all(options.dataFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Remote, JoystickTryoutTest,
    ::testing::Values(
        TryoutCase{"NotAskedFor", {}, true, std::nullopt},
        TryoutCase{"Fixed", {"DebugJoystick=fixed"}, true, platform::JoystickMode::Fixed},
        TryoutCase{
            "DynamicInCapitals", {"DebugJoystick=Dynamic"}, true, platform::JoystickMode::Dynamic},
        TryoutCase{"WithoutTheConsole", {"DebugJoystick=floating"}, false, std::nullopt},
        TryoutCase{"NoSuchMode", {"DebugJoystick=sideways"}, true, std::nullopt}),
    [](const ::testing::TestParamInfo<TryoutCase>& test) { return test.param.name; });

}  // namespace
}  // namespace app

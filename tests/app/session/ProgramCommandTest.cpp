/*
 * Checks the text commands that steer a running game: how they are read and what they do. The
 * reading tests need ProgramCommand alone. The others start a GameSession without devices, give it
 * a command and run frames, because the effect shows only in the frames that follow. A level
 * loaded anew gets a new LevelManager, so a reference taken before the command tells whether the
 * level was rebuilt or merely went on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/common/ProgramCommand.h"
#include "app/session/GameSession.h"
#include "foundation/CORE.h"
#include "main/LevelManager.h"
#include "player/PlayerControllerSM.h"
#include "tests/app/support/ProgramRun.h"

namespace app {
namespace {

using Korvane::Main::CORE;
using ::testing::HasSubstr;

struct Reading {
  const char* name;
  const char* text;
  // The command's own text when it is read; empty when it is refused.
  const char* reads;
  // A part of the expected problem, matched as a substring; left empty for a text that is read.
  const char* refusal;
};

class ProgramCommandReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ProgramCommandReadingTest, ReadsItsTextOrSaysWhyNot) {
  const ProgramCommand::Parsed parsed = ProgramCommand::Parse(GetParam().text);
  // The view compares the characters; the bare pointer is never null here and would not tell an
  // empty text.
  if (std::string_view(GetParam().reads).empty()) {
    EXPECT_FALSE(parsed.command.has_value());
    EXPECT_THAT(parsed.problem, HasSubstr(GetParam().refusal));
    // A refused text has no command, and the lines below would dereference an empty optional.
    return;
  }
  ASSERT_TRUE(parsed.command.has_value()) << parsed.problem;
  EXPECT_EQ(parsed.command->Text(), GetParam().reads);
  // Text() is the tidy form of a command, and reading it again must give an equal one, also for a
  // fraction such as 0.1.
  EXPECT_EQ(ProgramCommand::Parse(parsed.command->Text()).command, parsed.command);
}

// Spaces around and between the words do not count, so "  level   12 " gives "level 12".
// 2147483648 is one more than a 32-bit int holds and must be refused, not wrap round to a negative
// level. A time scale of 0 is allowed as a standstill, while inf has to fail on the range.
INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramCommandReadingTest,
    ::testing::Values(Reading{"Level", "level 3", "level 3", ""},
                      Reading{"LevelWithSpaces", "  level   12 ", "level 12", ""},
                      Reading{"Reload", "reload", "reload", ""},
                      Reading{"Restart", "restart", "restart", ""},
                      Reading{"Settings", "settings", "settings", ""},
                      Reading{"Away", "away", "away", ""}, Reading{"Back", " back ", "back", ""},
                      Reading{"AwayTakesNoArgument", "away 2", "", "is no command"},
                      Reading{"TimeScale", "timescale 0.1", "timescale 0.1", ""},
                      Reading{"TimeScaleStopped", "timescale 0", "timescale 0", ""},
                      Reading{"Weapon", "weapon 4", "weapon 4", ""},
                      Reading{"WeaponPastTheTopTier", "weapon 5", "", "out of range"},
                      Reading{"WeaponOfNoNumber", "weapon gold", "", "not a number"},
                      Reading{"LevelZero", "level 0", "", "out of range"},
                      Reading{"LevelPastAnInt", "level 2147483648", "", "out of range"},
                      Reading{"LevelOfNoNumber", "level two", "", "not a number"},
                      Reading{"LevelWithoutNumber", "level", "", "the commands are"},
                      Reading{"NegativeTimeScale", "timescale -1", "", "from 0 to 100"},
                      Reading{"EndlessTimeScale", "timescale inf", "", "from 0 to 100"},
                      Reading{"UnknownWord", "fly", "", "'fly' is no command"},
                      Reading{"Nothing", "   ", "", "no command"}),
    [](const ::testing::TestParamInfo<Reading>& test) { return test.param.name; });

// A command given to the running game and what the game shows two frames later.
struct Effect {
  const char* name;
  ProgramCommand command;
  // Gets the LevelManager from before the command, to be compared with the one CORE holds now.
  std::function<void(GameSession&, const platform::Ref<Korvane::Main::LevelManager>&)> check;
};

class ProgramCommandEffectTest : public ::testing::TestWithParam<Effect> {};

TEST_P(ProgramCommandEffectTest, TakesEffectBeforeTheNextFrame) {
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  // Each case has a folder named after it, so a level reached in one case is not where another
  // begins.
  options.dataFolder = testing::FreshFolder(std::string("command-") + GetParam().name);
  GameSession session(options, {});
  // Lets the first level come up, so that there is a live manager to take hold of.
  for (int i = 0; i < 10; ++i) {
    session.RunFrame(1.0f / 60.0f);
  }
  // Kept across the command: this reference stays with the old object, and IsAlive() turns false
  // once that is destroyed.
  const platform::Ref<Korvane::Main::LevelManager> before = CORE::LEVELMANAGER.Get();
  ASSERT_TRUE(before.IsAlive());
  session.Command(GetParam().command);
  session.RunFrame(1.0f / 60.0f);
  session.RunFrame(1.0f / 60.0f);
  GetParam().check(session, before);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramCommandEffectTest,
    ::testing::Values(
        Effect{"JumpsToALevel", ProgramCommand::Level(3),
               [](GameSession&, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 // The old manager is gone, so the level was really built anew and not just given
                 // another number.
                 EXPECT_FALSE(before.IsAlive());
                 ASSERT_NE(CORE::LEVELMANAGER.Get(), nullptr);
                 // Commands count levels from 1 and currentLevel counts from 0, so Level(3) ends
                 // at 2.
                 EXPECT_EQ(CORE::LEVELMANAGER->currentLevel, 2);
               }},
        Effect{"RestartsTheLevel", ProgramCommand::Restart(),
               [](GameSession&, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 EXPECT_FALSE(before.IsAlive());
                 ASSERT_NE(CORE::LEVELMANAGER.Get(), nullptr);
                 // Still the first level: a restart replaces the manager but does not move on.
                 EXPECT_EQ(CORE::LEVELMANAGER->currentLevel, 0);
               }},
        Effect{"ReloadsTheLevelFromItsFile", ProgramCommand::Reload(),
               [](GameSession& session, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 EXPECT_FALSE(before.IsAlive());
                 // A restart would also leave a dead manager behind, so the log line is what shows
                 // that the level was reloaded.
                 EXPECT_TRUE(session.World().Log().Contains(platform::LogLevel::Info,
                                                            "Level 1.json reloaded"));
               }},
        Effect{"SlowsTime", ProgramCommand::TimeScale(0.25f),
               [](GameSession& session, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 EXPECT_TRUE(before.IsAlive());
                 EXPECT_FLOAT_EQ(session.World().Time().timeScale, 0.25f);
                 // A frame of 1/60 s at a scale of 0.25 moves the game on by 0.25/60 s, about
                 // 0.0042 s.
                 EXPECT_FLOAT_EQ(session.World().Time().frameTime, 0.25f / 60.0f);
               }},
        Effect{"GivesTheWeaponXpUpToATier", ProgramCommand::Weapon(2),
               [](GameSession&, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 EXPECT_TRUE(before.IsAlive());
                 ASSERT_NE(Korvane::PlayerController::PlayerControllerSM::instance.Get(), nullptr);
                 // Tiers 1 and 2 cost 3 and 5 XP; the bar takes it in before the swap.
                 EXPECT_FLOAT_EQ(Korvane::PlayerController::PlayerControllerSM::instance->currentXP,
                                 8.0f);
               }},
        Effect{"AwayPausesTheGame", ProgramCommand::Away(),
               [](GameSession& session, const platform::Ref<Korvane::Main::LevelManager>& before) {
                 // Pausing keeps the level that is being played; only its time stops.
                 EXPECT_TRUE(before.IsAlive());
                 EXPECT_FLOAT_EQ(session.World().Time().timeScale, 0.0f);
                 EXPECT_FLOAT_EQ(session.World().Time().frameTime, 0.0f);
               }}),
    [](const ::testing::TestParamInfo<Effect>& test) { return test.param.name; });

// What a back end calls when the window loses its focus (or a browser tab is hidden) and gets
// it back: the game stands still from the next frame, then runs at the speed it had.
TEST(GameSessionAway, PausesTheGameAndComingBackGivesItsSpeedBack) {
  SessionOptions options;
  options.assetsFolder = KORVANE_ASSETS_DIR;
  options.dataFolder = testing::FreshFolder("away");
  GameSession session(options, {});
  // A speed other than 1, so that coming back at the normal speed would be noticed.
  session.Command(ProgramCommand::TimeScale(0.5f));
  session.RunFrame(1.0f / 60.0f);
  session.SetAway(true);
  // The second call finds the game already away. It must not take the standstill for the speed to
  // go back to, or the game would stay at 0 after the return.
  session.SetAway(true);
  session.RunFrame(1.0f / 60.0f);
  // Read after one frame away, since the pause holds from the frame after the call.
  const double frozen = session.World().Time().gameTime;
  for (int i = 0; i < 30; ++i) {
    session.RunFrame(1.0f / 60.0f);
  }
  // Compared exactly: 30 frames of no length add nothing, so there is no rounding to allow for.
  EXPECT_EQ(session.World().Time().gameTime, frozen);
  session.SetAway(false);
  session.RunFrame(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(session.World().Time().timeScale, 0.5f);
  // One ordinary frame at half speed, 0.5/60 s: the time spent away is not made up for.
  EXPECT_FLOAT_EQ(session.World().Time().frameTime, 0.5f / 60.0f);
}

}  // namespace
}  // namespace app

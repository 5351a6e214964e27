/*
 * GameData is driven here through a test world whose preferences, remote values, analytics, log
 * and clock can be set up and read back. Saved and remote values are written before Create,
 * because GameData takes them up in its creation step, while later calls go through its setters
 * and show their effect on those services. Many tests are tables with a new Game per row, so no
 * balance, setting or log entry carries over. The numeric rows concentrate on the ends of the int
 * range, NaN and infinity, where a plain conversion or addition would be undefined or meaningless.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/testing/TestWorld.h"

namespace Korvane::Main {
namespace {

using platform::AnalyticsRecorder;
using platform::LevelEvent;
using platform::SceneObject;
using platform::testing::TestWorld;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A world with input and a GameData whose scene references are set before
// its creation step, as a scene builder sets them.
struct Game {
  TestWorld world;
  std::shared_ptr<platform::ScriptedInputBackend> input =
      std::make_shared<platform::ScriptedInputBackend>();
  SceneObject* fakeEnv = nullptr;
  SceneObject* progressBar = nullptr;
  SceneObject* upgrades = nullptr;

  GameData& Create() {
    // The input system is in place before the scope opens, so it exists by the time the creation
    // steps run and the world is stepped.
    world.AddSystem<platform::InputSystem>(input);
    platform::World::BuildScope scope(world);
    fakeEnv = &world.CreateObject("FakeEnv");
    progressBar = &world.CreateObject("ProgressBar");
    upgrades = &world.CreateObject("Upgrades");
    auto& data = world.CreateObject("Data").AddComponent<GameData>();
    // The scope is still open here, so these references are set before the creation step that
    // switches the objects on or off.
    data.fakeEnv = fakeEnv;
    data.progressBarParent = progressBar;
    data.upgradeBtn = upgrades;
    return data;
  }
};

TEST(GameData, FirstLaunchReadsTheDefaultsAndAppliesThemAtCreation) {
  Game game;
  GameData& data = game.Create();

  EXPECT_EQ(CORE::DATA.Get(), &data);
  EXPECT_EQ(data.LastLevel(), 0);
  EXPECT_EQ(data.Money(), 0);
  EXPECT_FALSE(data.TutorialFinished());
  EXPECT_TRUE(data.Sound());
  EXPECT_TRUE(data.Vibration());
  EXPECT_FALSE(data.FPS());
  EXPECT_EQ(data.GameState(), GameStates::PreGame);
  EXPECT_EQ(game.world.Volume().MasterVolume(), 1.0f);
  EXPECT_TRUE(game.world.Haptic().IsEnabled());
  EXPECT_EQ(game.world.Console().OpenCount(), 0);
  EXPECT_FALSE(game.fakeEnv->IsActiveSelf());
  EXPECT_TRUE(game.progressBar->IsActiveSelf());
  EXPECT_TRUE(game.upgrades->IsActiveSelf());
  EXPECT_TRUE(game.world.Analytics().Events().empty());
}

TEST(GameData, OnlyAStoredOneReadsAsTrue) {
  struct Case {
    int stored;
    bool expected;
  };
  // The rows 2 and -1 separate "equal to one" from "not zero": a plain conversion to bool would
  // read both as true.
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    Game game;
    for (auto key : {PreferenceKeys::kSound, PreferenceKeys::kVibration, PreferenceKeys::kFPS,
                     PreferenceKeys::kTutorialFinished}) {
      game.world.Preferences().SetInt(key, c.stored);
    }
    GameData& data = game.Create();
    EXPECT_EQ(data.Sound(), c.expected) << c.stored;
    EXPECT_EQ(data.Vibration(), c.expected) << c.stored;
    EXPECT_EQ(data.FPS(), c.expected) << c.stored;
    EXPECT_EQ(data.TutorialFinished(), c.expected) << c.stored;
    EXPECT_EQ(game.world.Volume().MasterVolume(), c.expected ? 1.0f : 0.0f) << c.stored;
    EXPECT_EQ(game.world.Haptic().IsEnabled(), c.expected) << c.stored;
  }
}

TEST(GameData, SettingSettersStoreOneOrZeroAndDriveTheVolumeAndTheHapticsStrength) {
  Game game;
  GameData& data = game.Create();
  data.Sound(false);
  data.Vibration(false);
  data.FPS(true);
  // The fallback of -1 is a value the setters do not store, so a key that was never written cannot
  // pass for a stored 0.
  EXPECT_EQ(game.world.Preferences().GetInt(PreferenceKeys::kSound, -1), 0);
  EXPECT_EQ(game.world.Preferences().GetInt(PreferenceKeys::kVibration, -1), 0);
  EXPECT_EQ(game.world.Preferences().GetInt(PreferenceKeys::kFPS, -1), 1);
  EXPECT_EQ(game.world.Volume().MasterVolume(), 0.0f);
  EXPECT_EQ(game.world.Haptic().AmplitudeScale(), 0.0f);
  data.Vibration(true);
  EXPECT_EQ(game.world.Haptic().AmplitudeScale(), 1.0f);
}

TEST(GameData, EveryPhaseWriteSendsItsEventWithTheLevelNumberAtThatMoment) {
  Game game;
  // A saved level of 4 is counted from zero, so the events carry 4 + 1 = 5.
  game.world.Preferences().SetInt(PreferenceKeys::kLastLevel, 4);
  GameData& data = game.Create();
  data.GameState(GameStates::OnGame);
  data.GameState(GameStates::OnGame);
  // Returning to PreGame sends nothing: six phase writes give five events. Writing OnGame twice
  // gives two, so a repeated phase is not filtered out.
  data.GameState(GameStates::PreGame);
  data.GameState(GameStates::Tutorial);
  data.GameState(GameStates::Fail);
  data.GameState(GameStates::Win);
  // The level is raised only after the Win event. Raised before it, the Completed entry would
  // carry 6.
  data.LastLevel(data.LastLevel() + 1);

  using Entry = AnalyticsRecorder::Entry;
  EXPECT_EQ(game.world.Analytics().Events(), (std::vector<Entry>{{LevelEvent::Started, 5},
                                                                 {LevelEvent::Started, 5},
                                                                 {LevelEvent::Started, 5},
                                                                 {LevelEvent::Failed, 5},
                                                                 {LevelEvent::Completed, 5}}));
  EXPECT_EQ(data.LastLevel(), 5);
}

TEST(GameData, TheLevelNumberOfAnEventStopsAtTheTopOfTheIntRange) {
  Game game;
  // The event number is the saved level plus one, which does not fit in an int here, so it stays
  // at the maximum.
  game.world.Preferences().SetInt(PreferenceKeys::kLastLevel, kMax);
  game.Create().GameState(GameStates::Win);
  EXPECT_EQ(game.world.Analytics().Events().back().level, kMax);
}

TEST(GameData, SaveMoneyWithBonusStoresTheTruncatedBonusOnTheEarningsAndSaturates) {
  struct Case {
    int money;
    int initMoney;
    float bonus;
    int stored;
  };
  // The stored value is the money plus the truncated product of earnings and bonus. For 103 and
  // 100 at 1.5 the earnings are 3, the product 4.5 becomes 4, and 107 is stored; for 100 and 103
  // the product -4.5 becomes -4, giving 96. A NaN product adds nothing, which also covers zero
  // earnings times infinity. Minus infinity is first limited to the lowest int and then added,
  // hence kMin + 500.
  const Case cases[] = {
      {1000, 900, 2.5f, 1250},
      {1000, 1000, 2.5f, 1000},
      {103, 100, 1.5f, 107},
      {100, 103, 1.5f, 96},
      {kMax - 10, 0, 2.0f, kMax},
      {kMin + 10, 0, 2.0f, kMin},
      {kMax, kMin, 1.0f, kMax},
      {500, 0, kNaN, 500},
      {500, 500, kInfinity, 500},
      {500, 400, kInfinity, kMax},
      {500, 400, -kInfinity, kMin + 500},
  };
  for (const Case& c : cases) {
    Game game;
    GameData& data = game.Create();
    data.Money(c.initMoney);
    // SetInitials takes the current balance as the starting point of the level, so it must run
    // between the two Money writes. After it, the earnings are money minus initMoney.
    data.SetInitials();
    data.Money(c.money);
    data.SaveMoneyWithBonus(c.bonus);
    EXPECT_EQ(game.world.Preferences().GetInt(PreferenceKeys::kMoney, -1), c.stored)
        << c.money << " " << c.initMoney << " " << c.bonus;
    // The bonus goes only to the store; the balance in memory stays as it was.
    EXPECT_EQ(data.Money(), c.money);
  }
}

TEST(GameData, MoneyAdditionsTruncateTowardZeroAndSaturate) {
  struct Case {
    int balance;
    double amount;
    int result;
  };
  // The amount is truncated before it is added: 10 and -2.9 give 10 - 2 = 8, where truncating the
  // sum 7.1 would give 7. The sum is limited only at the end, so kMax plus kMin comes out as -1
  // instead of sticking at either bound. NaN leaves the balance alone.
  const Case cases[] = {
      {10, 2.9, 12},          {10, -2.9, 8},    {kMax - 1, 5.0, kMax},
      {kMin + 1, -5.0, kMin}, {10, kNaN, 10},   {0, 1e30, kMax},
      {0, -kInfinity, kMin},  {kMax, kMin, -1}, {0, 2147483647.9, kMax},
  };
  for (const Case& c : cases) {
    Game game;
    GameData& data = game.Create();
    data.Money(c.balance);
    data.AddMoney(c.amount);
    EXPECT_EQ(data.Money(), c.result) << c.balance << " + " << c.amount;
  }
}

TEST(GameData, ANegativeSavedMoneyIsLoadedAsZero) {
  Game game;
  game.world.Preferences().SetInt(PreferenceKeys::kMoney, -5);
  GameData& data = game.Create();
  EXPECT_EQ(data.Money(), 0);
  EXPECT_TRUE(game.world.Log().Contains(platform::LogLevel::Warning, "\"Money\" is -5"));
}

TEST(GameData, TheMoneyIsLoadedAtCreationAndTheLevelEarningsCountFromSetInitials) {
  Game game;
  game.world.Preferences().SetInt(PreferenceKeys::kMoney, 250);
  GameData& data = game.Create();
  EXPECT_EQ(data.Money(), 250);
  // Until SetInitials runs the starting point is zero, so the whole loaded balance counts as
  // earned.
  EXPECT_EQ(data.totalMoneyFromLevel(), 250);
  data.SetInitials();
  data.AddMoney(40);
  EXPECT_EQ(data.totalMoneyFromLevel(), 40);
  data.SaveMoney();
  EXPECT_EQ(game.world.Preferences().GetInt(PreferenceKeys::kMoney, -1), 290);
}

TEST(GameData, TheRemoteFlagsCensorTheStoreAndStartTheConsole) {
  Game game;
  // Both spellings, "true" and "1", switch a flag on. They are set before Create because the
  // creation step acts on them.
  game.world.Remote().Set("StoreCensor", "true");
  game.world.Remote().Set("Debugger", "1");
  game.Create();
  EXPECT_TRUE(game.fakeEnv->IsActiveSelf());
  EXPECT_FALSE(game.progressBar->IsActiveSelf());
  EXPECT_FALSE(game.upgrades->IsActiveSelf());
  EXPECT_EQ(game.world.Console().OpenCount(), 1);
}

TEST(GameData, TheRemoteListSplitsAtEveryStarAndRefusesPiecesThatAreNoInt) {
  Game game;
  GameData& data = game.Create();
  // Nothing has been set remotely yet, so these three reads return the built-in defaults.
  EXPECT_EQ(data.RemoteListExample(), (std::vector<int>{1, 2, 3, 3, 4}));
  EXPECT_EQ(data.RemoteStringExample(), "Text from remote");
  EXPECT_FALSE(data.RemoteBoolExample());
  game.world.Remote().Set("RemoteListExample", "-7*12");
  // The list is parsed again on each call, so a value set after creation shows up in the next
  // read.
  EXPECT_EQ(data.RemoteListExample(), (std::vector<int>{-7, 12}));
  // "1**2" and "1*" each leave an empty piece, "99999999999" exceeds the int range, and "3.5"
  // starts with a number but does not end with it. One bad piece rejects the whole list; no
  // partial result is returned.
  for (const char* bad : {"1**2", "1*", "x", "99999999999", "3.5"}) {
    game.world.Remote().Set("RemoteListExample", bad);
    EXPECT_THROW(data.RemoteListExample(), std::invalid_argument) << bad;
  }
}

TEST(GameData, GameSpeedKeepsAnyScaleAndRefusesNaNAndNegativesWithAWarning) {
  struct Case {
    const char* name;
    float value;
    float scale;
    bool refused;
  };
  // A starting scale other than the normal 1 makes it visible that a refused value keeps the
  // previous scale rather than resetting it.
  constexpr float kBefore = 1.5f;
  const Case cases[] = {
      {"double speed", 2.0f, 2.0f, false},
      {"far above the debug control's range", 250.0f, 250.0f, false},
      {"paused", 0.0f, 0.0f, false},
      {"NaN", kNaN, kBefore, true},
      {"negative", -1.0f, kBefore, true},
      {"negative infinity", -kInfinity, kBefore, true},
      {"infinity", kInfinity, kBefore, true},
  };
  for (const Case& c : cases) {
    Game game;
    GameData& data = game.Create();
    data.GameSpeed(kBefore);
    // Clearing the log here leaves only what the call under test writes, so the warning check
    // cannot match an earlier entry.
    game.world.Log().ClearRecent();
    data.GameSpeed(c.value);
    EXPECT_EQ(data.GameSpeed(), c.scale) << c.name;
    // The fixed step follows the scale: 2.0 gives 0.04. A refused value leaves both at the earlier
    // pair, 1.5 and 0.03.
    EXPECT_FLOAT_EQ(game.world.Time().fixedStep, c.scale * 0.02f) << c.name;
    EXPECT_EQ(game.world.Log().Contains(platform::LogLevel::Warning, "GameSpeed"), c.refused)
        << c.name;
  }
}

TEST(GameData, TheScrollWheelStepsTheTimeScaleWithinItsRangeAndTheMiddleButtonResetsIt) {
  struct Case {
    float startScale;
    bool middle;
    float scroll;
    float scale;
  };
  // One scroll moves the scale by 0.25 within 0 to 5, by direction and not by distance: a scroll
  // of 0.5 still takes 2 to 2.25. The middle button is applied first, so 3 with a scroll up
  // becomes 1 and then 1.25.
  const Case cases[] = {
      {5.0f, false, 1.0f, 5.0f},  {0.0f, false, -1.0f, 0.0f}, {3.0f, true, 1.0f, 1.25f},
      {3.0f, true, -1.0f, 0.75f}, {3.0f, true, 0.0f, 1.0f},   {2.0f, false, 0.5f, 2.25f},
  };
  for (const Case& c : cases) {
    Game game;
    GameData& data = game.Create();
    data.DynamicGameSpeed = true;
    data.GameSpeed(c.startScale);
    if (c.middle) {
      game.input->PressButton(platform::PointerButton::Middle);
    }
    game.input->Scroll({0.0f, c.scroll});
    // Press and scroll are both queued before this single step, so GameData meets them in the same
    // frame.
    game.world.Step();
    EXPECT_EQ(game.world.Time().timeScale, c.scale) << c.startScale << " " << c.scroll;
    EXPECT_FLOAT_EQ(game.world.Time().fixedStep, c.scale * 0.02f);
  }
}

TEST(GameData, WithoutDynamicGameSpeedTheWheelDoesNothing) {
  Game game;
  game.Create();
  game.input->PressButton(platform::PointerButton::Middle);
  game.input->Scroll({0.0f, 1.0f});
  game.world.Step();
  // With the option on, the same input would give 1.25, the reset to 1 plus one step up.
  EXPECT_EQ(game.world.Time().timeScale, 1.0f);
}

}  // namespace
}  // namespace Korvane::Main

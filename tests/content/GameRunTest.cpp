#include <gtest/gtest.h>

#include <cmath>

#include "economy/SpinWheel.h"
#include "main/PreferenceKeys.h"
#include "platform/services/Analytics.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using Main::GameStates;
using Main::PreferenceKeys::kHighScore;
using Main::PreferenceKeys::kLastLevel;
using Main::PreferenceKeys::kMoney;
using platform::LogLevel;
using testing::PlayedGame;

// Shots still in flight when the run stops land within their range (at most a few seconds).
constexpr float kSettle = 2.0f;

struct RunEnd {
  double seconds;
  platform::Vec3 runner;
  int money;
  int earnings;
  int savedMoney;
  int lastLevel;
  int highScore;
  bool operator==(const RunEnd&) const = default;
};

RunEnd PlayLevelOne(PlayedGame& game) {
  game.Boot();
  const double tapped = game.world.Time().gameTime;
  EXPECT_TRUE(game.PlayToStop());
  const double seconds = game.world.Time().gameTime - tapped;
  game.world.StepSeconds(kSettle);
  return {.seconds = seconds,
          .runner = PlayedGame::Player().Owner().transform.Position(),
          .money = PlayedGame::Data().Money(),
          .earnings = PlayedGame::Data().totalMoneyFromLevel(),
          .savedMoney = game.store->GetInt(kMoney, -1),
          .lastLevel = game.store->GetInt(kLastLevel, -1),
          .highScore = game.store->GetInt(kHighScore, -1)};
}

TEST(GameRun, LevelOneFromTheTapToStopSavesTheMoneyTheLevelAndTheRowReached) {
  PlayedGame game;
  const RunEnd end = PlayLevelOne(game);

  EXPECT_EQ(PlayedGame::Data().GameState(), GameStates::Win);
  EXPECT_TRUE(game.world.FindObject("PanelSuccess"));
  EXPECT_GT(end.earnings, 0);
  EXPECT_EQ(end.savedMoney, end.money);
  EXPECT_EQ(end.lastLevel, 1);
  EXPECT_GE(end.highScore, 1);
  // The designers' pace: a level lasts 40 to 60 seconds from the tap.
  EXPECT_GT(end.seconds, 40.0);
  EXPECT_LT(end.seconds, 60.0);
  const auto& events = game.world.Analytics().Events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].event, platform::LevelEvent::Started);
  EXPECT_EQ(events[1].event, platform::LevelEvent::Completed);
  EXPECT_EQ(events[1].level, 1);
  EXPECT_EQ(game.world.Log().Count(LogLevel::Error), 0u);
}

TEST(GameRun, TheSameRunTwiceWithOneSeedEndsTheSame) {
  PlayedGame first;
  PlayedGame second;
  EXPECT_EQ(PlayLevelOne(first), PlayLevelOne(second));
}

TEST(GameRun, TwoLevelsInARowKeepTheBonusAndTheNextRunFiresAtTheBoughtRate) {
  PlayedGame game;
  const RunEnd end = PlayLevelOne(game);
  ASSERT_TRUE(game.Tap("ClaimButton"));
  // The bonus flies in, then the next level loads.
  game.world.StepSeconds(1.1f);

  // The next level, with the money the claim saved: the earnings once more, times the wheel's
  // multiplier under the pointer.
  EXPECT_EQ(PlayedGame::Levels().currentLevel, 1);
  const int money = PlayedGame::Data().Money();
  EXPECT_EQ(money, game.store->GetInt(kMoney, -1));
  const int bonus = money - end.money;
  bool isSegmentBonus = false;
  for (const double multiplier : {1.5, 2.0, 5.0}) {
    isSegmentBonus |= bonus == static_cast<int>(std::trunc(end.earnings * multiplier));
  }
  EXPECT_TRUE(isSegmentBonus) << "earnings " << end.earnings << ", bonus " << bonus;

  // The first fire-rate level of the shop's table: 100 for a shot every 0.45 s.
  ASSERT_GE(money, 100);
  ASSERT_TRUE(game.Tap("FIRE RATE"));
  EXPECT_EQ(PlayedGame::Data().Money(), money - 100);
  EXPECT_FLOAT_EQ(PlayedGame::Player().fireRate, 0.45f);

  // The run starts at the bought rate; the level's gates change it from there.
  ASSERT_TRUE(game.Tap("StartScreen"));
  EXPECT_FLOAT_EQ(PlayedGame::Player().fireRate, 0.45f);
  ASSERT_TRUE(game.PlayToStop());
  EXPECT_EQ(game.store->GetInt(kLastLevel, -1), 2);
  EXPECT_EQ(game.world.Log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Korvane::Content

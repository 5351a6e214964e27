#include <gtest/gtest.h>

#include <string>

#include "economy/FinishSlotMultiplier.h"
#include "main/PreferenceKeys.h"
#include "tests/content/PlayedGame.h"

namespace Korvane::Content {
namespace {

using testing::PlayedGame;

class ShippedLevel : public ::testing::TestWithParam<int> {};

// Every shipped level, played from its tap with the sweep across the lanes, runs to its stop in
// the finish area without an error, and the shots never break the last row (the jackpot).
TEST_P(ShippedLevel, PlaysFromTheTapToTheStopInTheFinishArea) {
  const int shown = GetParam();
  PlayedGame game;
  game.store->SetInt(Main::PreferenceKeys::kLastLevel, shown - 1);
  game.Boot();
  ASSERT_TRUE(game.PlayToStop()) << "level " << shown << " did not stop in time";

  const int row = game.store->GetInt(Main::PreferenceKeys::kHighScore, -1);
  EXPECT_GE(row, 0);
  EXPECT_LT(row, FinishSlotMultiplier::kRowCount - 1);
  EXPECT_EQ(PlayedGame::Data().GameState(), Main::GameStates::Win);
  EXPECT_EQ(game.world.Log().Count(platform::LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, 13),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace Korvane::Content

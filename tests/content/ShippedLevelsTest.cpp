#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "economy/FinishSlotMultiplier.h"
#include "main/PreferenceKeys.h"
#include "platform/data/JsonReader.h"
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

// The layout rules of docs/levels.md that keep a level whole and fair, read off its file: the
// road runs end to end into the finish area, which comes last with its floor placed; every
// piece but the pillar strips stands on the track; nothing to dodge in the last 20 units, where
// the runner lines up with a column of capsules.
TEST_P(ShippedLevel, LaysItsPiecesOutByTheLevelRules) {
  constexpr float kTrackHalfWidth = 4.0f;
  constexpr float kSegmentLength = 10.0f;
  constexpr float kFirstSegment = -20.0f;
  constexpr float kClearBeforeFinish = 20.0f;
  const std::filesystem::path file = std::filesystem::path(KORVANE_ASSETS_DIR) / "levels" /
                                     ("Level " + std::to_string(GetParam()) + ".json");
  const platform::JsonReading read = platform::ReadJsonFile(file);
  ASSERT_TRUE(read.document) << read.refusal;
  const platform::Json& pieces = read.document->at("levelObjects");
  ASSERT_FALSE(pieces.empty());
  const auto at = [](const platform::Json& piece, int axis) {
    return piece.at("RootTransfrom").at("LocalPosition").at(axis).get<float>();
  };

  const platform::Json& finish = pieces.back();
  ASSERT_EQ(finish.at("Object"), "LevelPieces/FinishArea");
  EXPECT_TRUE(finish.contains("ChildTransfrom"));
  const float finishZ = at(finish, 2);
  std::set<float> road;
  for (const platform::Json& piece : pieces) {
    const std::string name = piece.at("Object");
    const float x = at(piece, 0);
    const float z = at(piece, 2);
    if (name == "LevelPieces/Track") {
      road.insert(z);
    } else if (name != "LevelPieces/Pillars") {
      EXPECT_LE(std::abs(x), kTrackHalfWidth) << name << " at z " << z;
    }
    if (name.starts_with("LevelPieces/Obstacle")) {
      EXPECT_LE(z, finishZ - kClearBeforeFinish) << name << " at z " << z;
    }
  }
  std::set<float> endToEnd;
  for (float z = kFirstSegment; z + kSegmentLength <= finishZ; z += kSegmentLength) {
    endToEnd.insert(z);
  }
  ASSERT_FALSE(endToEnd.empty());
  EXPECT_EQ(*endToEnd.rbegin() + kSegmentLength, finishZ) << "the last segment ends at the finish";
  EXPECT_EQ(road, endToEnd) << "the road from z " << kFirstSegment << " to the finish at "
                            << finishZ;
}

// Every fifth level played, the loop included, is a bonus level: coins in plenty and nothing that
// hurts (no obstacle, no slow zone, no gate below 0), so the loop's order keeps the rhythm.
TEST(ShippedLevels, EveryFifthLevelPlayedIsABonusWithNothingThatHurts) {
  constexpr int kBonusEvery = 5;
  constexpr int kLevelsPlayed = 40;
  constexpr int kLeastBonusCoins = 20;
  PlayedGame game;
  game.Boot();
  Main::LevelManager& levels = PlayedGame::Levels();
  ASSERT_GT(levels.SOCount, 0);
  for (int shown = kBonusEvery; shown <= kLevelsPlayed; shown += kBonusEvery) {
    levels.currentLevel = shown - 1;
    const int file = levels.GetLevelIndex(levels.SOCount) + 1;
    const platform::JsonReading read =
        platform::ReadJsonFile(std::filesystem::path(KORVANE_ASSETS_DIR) / "levels" /
                               ("Level " + std::to_string(file) + ".json"));
    ASSERT_TRUE(read.document) << read.refusal;
    int coins = 0;
    for (const platform::Json& piece : read.document->at("levelObjects")) {
      const std::string name = piece.at("Object");
      coins += name == "LevelPieces/Money" ? 1 : 0;
      EXPECT_FALSE(name.starts_with("LevelPieces/Obstacle") ||
                   name == "LevelPieces/SpeedModifier Slow")
          << "level " << shown << " (file " << file << ") places " << name;
      if (const auto parameters = piece.find("ParametersJSON"); parameters != piece.end()) {
        for (const char* value : {"FireRate", "Range"}) {
          EXPECT_GE(parameters->value(value, 0.0f), 0.0f)
              << "level " << shown << " (file " << file << ") has a gate below 0";
        }
      }
    }
    EXPECT_GE(coins, kLeastBonusCoins) << "level " << shown << " (file " << file << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Range(1, 16),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

}  // namespace
}  // namespace Korvane::Content

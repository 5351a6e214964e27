/*
 * Checks the finish area: its ten rows of capsules, the high score marker and the target marker.
 * FinishWorld supplies the area, and the tests step the world once before they read what it built.
 * Saved values and remote settings are written before the area is created, so they are there when
 * it sets itself up. RowAt then finds a row by its number for the tests that look inside one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/PreferenceKeys.h"
#include "main/RemoteKeys.h"
#include "tests/economy/FinishFixture.h"

namespace Korvane::testing {
namespace {

// Matches on slotId instead of the place among the children, since the area also has children that
// may not be rows. A missing row throws, which fails the test without a null check in each caller.
FinishSlot& RowAt(FinishSlotMultiplier& area, int row) {
  for (platform::Transform* child : area.Owner().transform.Children()) {
    FinishSlot* slot = child->Owner().FindComponent<FinishSlot>();
    if (slot != nullptr && slot->slotId == row) {
      return *slot;
    }
  }
  throw std::logic_error("no such row");
}

// The expected table follows a pattern except in hp: localZ is 3 + 4 * row, chosenHp is hp - 3 and
// moneyFactor is row + 1. Row 9 thus stands at 39 with 9963 hit points, 9960 for the chosen
// capsule and factor 10.
struct RowCase {
  int row;
  float localZ;
  int hp;
  int chosenHp;
  int moneyFactor;
};

class FinishRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(FinishRows, RowIsPlacedWithItsHitPointsAndMoney) {
  const RowCase& c = GetParam();
  FinishWorld scene;
  // Three capsules to a row, with 1.5 as the template's money; in row 3 each then holds 1.5 + 10 *
  // 4 = 41.5.
  FinishSlotMultiplier& area = scene.Area(3, 1.5f);
  scene.world.Step();

  FinishSlot& row = RowAt(area, c.row);
  EXPECT_EQ(row.slotVal, c.row);
  EXPECT_FLOAT_EQ(row.Owner().transform.LocalPosition().z, c.localZ);
  std::vector<float> hp;
  for (const auto& capsule : row.slotList) {
    hp.push_back(capsule->totalHp);
    EXPECT_FLOAT_EQ(capsule->money->FindComponent<Money>()->moneyCount,
                    1.5f + 10.0f * static_cast<float>(c.moneyFactor));
  }
  // The chosen capsule can be at a different place in the row, so the values are sorted. Its lower
  // total comes first: row 0 gives 2, 5, 5.
  std::sort(hp.begin(), hp.end());
  const float full = static_cast<float>(c.hp);
  EXPECT_EQ(hp, (std::vector<float>{static_cast<float>(c.chosenHp), full, full}));
}

INSTANTIATE_TEST_SUITE_P(Table, FinishRows,
                         ::testing::Values(RowCase{0, 3, 5, 2, 1}, RowCase{1, 7, 15, 12, 2},
                                           RowCase{2, 11, 25, 22, 3}, RowCase{3, 15, 35, 32, 4},
                                           RowCase{4, 19, 45, 42, 5}, RowCase{5, 23, 55, 52, 6},
                                           RowCase{6, 27, 65, 62, 7}, RowCase{7, 31, 105, 102, 8},
                                           RowCase{8, 35, 145, 142, 9},
                                           RowCase{9, 39, 9963, 9960, 10}),
                         [](const auto& test) { return "Row" + std::to_string(test.param.row); });

TEST(FinishSlotMultiplier, BuildsTenRowsAndSetsItsInstance) {
  FinishWorld scene;
  FinishSlotMultiplier& area = scene.Area();
  // Checked ahead of the step: the instance must be set as soon as the area exists, the rows only
  // after it.
  EXPECT_EQ(FinishSlotMultiplier::instance.Get(), &area);
  scene.world.Step();

  int rows = 0;
  for (platform::Transform* child : area.Owner().transform.Children()) {
    rows += child->Owner().FindComponent<FinishSlot>() != nullptr ? 1 : 0;
  }
  EXPECT_EQ(rows, FinishSlotMultiplier::kRowCount);
}

TEST(FinishSlotMultiplier, EachRowHasOneChosenCapsuleInTheFinishColourOverItsRowColour) {
  FinishWorld scene;
  FinishSlotMultiplier& area = scene.Area(4);
  const platform::Color rowColour{0.1f, 0.2f, 0.3f, 1.0f};
  // One colour for ten rows: row 0 takes it and the others keep the plain colour of the template.
  area.rowColors = {rowColour};
  scene.world.Step();

  for (int r = 0; r < FinishSlotMultiplier::kRowCount; ++r) {
    int chosen = 0;
    for (const auto& capsule : RowAt(area, r).slotList) {
      const platform::Color colour =
          capsule->platformObject->FindComponentInDescendants<platform::MeshRenderer>()
              ->SharedMaterial()
              ->MainColor();
      // The chosen capsule is recognised by its total, which lies below the row's hit points in
      // the table.
      const bool isChosen =
          capsule->totalHp < static_cast<float>(FinishSlotMultiplier::Row(r).hitPoints);
      chosen += isChosen ? 1 : 0;
      // The finish colour is tested first because it must win over the row colour in row 0 too.
      const platform::Color expected = isChosen ? FinishWorld::kChosen
                                       : r == 0 ? rowColour
                                                : FinishWorld::kPlain;
      EXPECT_EQ(colour.g, expected.g) << "row " << r;
    }
    EXPECT_EQ(chosen, 1) << "row " << r;
  }
}

// Valid rows run from 0 to kRowCount - 1, so the two nearest numbers outside are tried.
TEST(FinishSlotMultiplier, RowNumbersOutsideTheTableAreRefused) {
  EXPECT_THROW(FinishSlotMultiplier::Row(-1), std::out_of_range);
  EXPECT_THROW(FinishSlotMultiplier::Row(FinishSlotMultiplier::kRowCount), std::out_of_range);
}

struct MarkerCase {
  const char* name;
  // Empty means that nothing is written to the preferences, which is a different case from a
  // stored 0.
  std::optional<int> highScore;
  int lastLevel;
  float markerZ;
  bool shown;
};

class HighScoreMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(HighScoreMarker, StandsAtTheSavedBestRow) {
  const MarkerCase& c = GetParam();
  FinishWorld scene;
  if (c.highScore) {
    scene.world.Preferences().SetInt(Main::PreferenceKeys::kHighScore, *c.highScore);
  }
  scene.data->LastLevel(c.lastLevel);
  FinishSlotMultiplier& area = scene.Area();
  scene.world.Step();

  const platform::Vec3 at = area.highScoreTable->transform.LocalPosition();
  // A saved row r puts the marker at 3 + 4 * r, so row 4 gives 19. A number outside the table
  // leaves z where the fixture put it, and x and y are the same in all cases.
  EXPECT_FLOAT_EQ(at.z, c.markerZ);
  EXPECT_FLOAT_EQ(at.x, -5.0f);
  EXPECT_FLOAT_EQ(at.y, -0.46f);
  // Visibility depends on the level, not on the score: with last level 0 the marker is hidden
  // though it is still placed at row 0.
  EXPECT_EQ(area.highScoreTable->IsActiveSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Saved, HighScoreMarker,
    ::testing::Values(MarkerCase{"NoneStoredIsRowZero", std::nullopt, 3, 3.0f, true},
                      MarkerCase{"HiddenOnTheFirstLevel", std::nullopt, 0, 3.0f, false},
                      MarkerCase{"RowFour", 4, 2, 19.0f, true},
                      MarkerCase{"LastRow", 9, 2, 39.0f, true},
                      MarkerCase{"DamagedAboveTheRowsStays", 12, 2, FinishWorld::kMarkerStartZ,
                                 true},
                      MarkerCase{"DamagedNegativeStays", -1, 2, FinishWorld::kMarkerStartZ, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FinishSlotMultiplier, DamagedHighScoreIsReported) {
  FinishWorld scene;
  // The last row is 9, so 12 matches none; the area must log a warning and carry on.
  scene.world.Preferences().SetInt(Main::PreferenceKeys::kHighScore, 12);
  scene.Area();
  scene.world.Step();

  EXPECT_TRUE(scene.world.Log().Contains(platform::LogLevel::Warning, "no finish row"));
}

class TargetMarker : public ::testing::TestWithParam<bool> {};

TEST_P(TargetMarker, HiddenOnlyInTheReducedPresentation) {
  const bool censored = GetParam();
  FinishWorld scene;
  // The setting is passed as text, and before the area is created.
  scene.world.Remote().Set(Main::RemoteKeys::kStoreCensor, censored ? "true" : "false");
  FinishSlotMultiplier& area = scene.Area();
  scene.world.Step();

  EXPECT_EQ(area.targetTR->IsActiveSelf(), !censored);
}

INSTANTIATE_TEST_SUITE_P(StoreCensor, TargetMarker, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "On" : "Off"; });

}  // namespace
}  // namespace Korvane::testing

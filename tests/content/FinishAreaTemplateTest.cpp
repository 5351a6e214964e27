/*
 * Copies the registered finish-area template into a bare test world, steps it once and reads the
 * result back through the components found under the copy. Registration has to come before the
 * lookup by path, and the step gives the copied components a frame before their fields are read.
 * Nothing is fired or run into here: the triggers, owners and layers checked are the set-up that
 * those meetings depend on.
 */
#include <gtest/gtest.h>

#include "content/FinishArea.h"
#include "content/Layers.h"
#include "platform/ui/NumberFormat.h"
#include "tests/economy/FinishFixture.h"

namespace Korvane::testing {
namespace {

TEST(FinishAreaTemplate, LayoutsPlaceTenRowsOfCapsulesThatProjectilesAndTheRunnerMeet) {
  FinishWorld scene;
  scene.data->LastLevel(1);
  Content::RegisterFinishArea(scene.world.Resources());
  auto source = scene.world.Resources().Find<platform::Template>(Content::kFinishAreaPath);
  ASSERT_NE(source, nullptr);
  platform::SceneObject& copy = scene.world.Copy(*source);
  scene.world.Step();

  auto* area = copy.FindComponent<FinishSlotMultiplier>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->highScoreTable->IsActiveSelf());
  EXPECT_TRUE(area->targetTR->IsActiveSelf());
  const auto rows = copy.FindComponentsInDescendants<FinishSlot>();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(FinishSlotMultiplier::kRowCount));
  for (const FinishSlot* row : rows) {
    ASSERT_FALSE(row->slotList.empty());
    for (const auto& capsule : row->slotList) {
      ASSERT_TRUE(capsule->myCollider);
      EXPECT_TRUE(capsule->myCollider->IsTrigger());
      // The collider must sit on the capsule's own object, because the layer checked next is that
      // object's.
      EXPECT_EQ(&capsule->myCollider->Owner(), &capsule->Owner());
      EXPECT_EQ(capsule->Owner().Layer(), Content::kTrackLayer);
      EXPECT_EQ(capsule->hpText->text, platform::FormatWhole(capsule->totalHp));
      EXPECT_GT(capsule->money->FindComponent<Money>()->moneyCount, 0.0f);
    }
  }

  const platform::SceneObject* line = copy.FindChild("FinishLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->tag, "Finish");
  EXPECT_TRUE(line->FindComponent<platform::BoxCollider>()->IsTrigger());

  area->TurnOffRotateObj();
  EXPECT_FALSE(area->rotateObj->FindComponent<RotationLoop>()->IsTurning());
}

}  // namespace
}  // namespace Korvane::testing

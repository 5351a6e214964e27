/*
 * Checks when renderers share a Material and when one gets its own copy. Two renderers start with
 * the same material in slot 0, and the first also has one in slot 1. Changes through the shared
 * pointer reach both, until OwnMaterial replaces one slot of one renderer with a copy;
 * SetSharedMaterial ends that again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/render/MeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

class MaterialTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so both the materials and the renderers exist here.
  MaterialTest() {
    shared->SetColor("_Negative_Color", Color::Red());
    first.SetSharedMaterials({shared, conveyor});
    second.SetSharedMaterials({shared});
  }

  TestWorld world;
  std::shared_ptr<Material> shared = std::make_shared<Material>("Zone", Color::White());
  std::shared_ptr<Material> conveyor = std::make_shared<Material>("Conveyor");
  MeshRenderer& first = world.CreateObject("first").AddComponent<MeshRenderer>();
  MeshRenderer& second = world.CreateObject("second").AddComponent<MeshRenderer>();
};

TEST_F(MaterialTest, ChangingASharedMaterialChangesEveryRendererUsingIt) {
  shared->SetMainColor(Color::Blue());
  EXPECT_EQ(first.SharedMaterial()->MainColor(), Color::Blue());
  EXPECT_EQ(second.SharedMaterial()->MainColor(), Color::Blue());
}

TEST_F(MaterialTest, OwnMaterialIsACopyMadeOnceThatOnlyThisRendererSees) {
  // Without an index the call means slot 0; slot 1 keeps its shared material, as the checks below
  // show.
  Material& own = first.OwnMaterial();
  EXPECT_EQ(own.FindColor("_Negative_Color"), Color::Red());
  own.SetMainColor(*own.FindColor("_Negative_Color"));
  own.SetVector("_Tiling", {1.0f, -1.0f, 0.0f, 0.0f});
  EXPECT_EQ(&first.OwnMaterial(), &own);
  // The copy takes the slot itself, so SharedMaterial now returns the copy and no longer the
  // original.
  EXPECT_EQ(first.SharedMaterial().get(), &own);
  EXPECT_TRUE(first.HasOwnMaterial(0));
  EXPECT_FALSE(first.HasOwnMaterial(1));
  EXPECT_EQ(shared->MainColor(), Color::White());
  EXPECT_FALSE(shared->FindVector("_Tiling").has_value());
  EXPECT_EQ(second.SharedMaterial(), shared);
  // A later change to the shared material no longer reaches the copy.
  shared->SetFloat("_SpeedMultiplier", 2.0f);
  EXPECT_FALSE(own.FindFloat("_SpeedMultiplier").has_value());
}

TEST_F(MaterialTest, PuttingASharedMaterialBackEndsTheOwnCopy) {
  first.OwnMaterial(1).SetMainColor(Color::Green());
  first.SetSharedMaterial(1, conveyor);
  EXPECT_FALSE(first.HasOwnMaterial(1));
  // Green went into the discarded copy only, so the conveyor material is still white.
  EXPECT_EQ(first.SharedMaterial(1)->MainColor(), Color::White());
  EXPECT_EQ(first.SharedMaterial(0), shared);
}

TEST_F(MaterialTest, AnEmptySlotGivesADefaultCopyAndAMissingSlotThrows) {
  second.SetSharedMaterials({nullptr});
  EXPECT_EQ(second.OwnMaterial().MainColor(), Color::White());
  // The list passed above has one entry, even though it is null, so 0 is the only valid index.
  EXPECT_THROW(second.OwnMaterial(1), std::out_of_range);
  EXPECT_THROW(second.SetSharedMaterial(3, shared), std::out_of_range);
}

}  // namespace
}  // namespace platform

/*
 * Builds the finish area on start: copies the row template along local z, gives each copy its
 * layout from kRows, then adjusts scene objects from saved data. A row does the rest of its own
 * setup in SetDefaultSystem, which receives the row index and hit points from here. The saved best
 * row is read here just to report a value that fits no row, since placing the marker is the rows'
 * work.
 */
#include "economy/FinishSlotMultiplier.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/RotationLoop.h"
#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/RequiredService.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/PreferenceStore.h"

namespace Korvane {

namespace {

Main::GameData& Data() {
  if (Main::GameData* data = Main::CORE::DATA.Get()) {
    return *data;
  }
  throw std::logic_error("The finish area needs GameData in CORE.DATA");
}

}  // namespace

void FinishSlotMultiplier::TintRow(FinishSlot& slot, int row) {
  // With four colours, rows 0 to 3 are tinted and rows 4 to 9 return here before a material is
  // created.
  if (row >= static_cast<int>(rowColors.size())) {
    return;
  }
  // One material is shared by all capsules of the row, so a later change to it would show on the
  // whole row.
  const auto material = std::make_shared<platform::Material>(
      fmt::format("FinishRow {}", row), rowColors[static_cast<std::size_t>(row)]);
  for (const platform::Ref<FinishCapsule>& capsule : slot.slotList) {
    platform::SceneObject* visual = capsule ? capsule->platformObject.Get() : nullptr;
    if (auto* renderer = visual != nullptr
                             ? visual->FindComponentInDescendants<platform::MeshRenderer>(
                                   platform::Search::IncludeInactive)
                             : nullptr) {
      // Replacing slot 0 leaves any further materials of the mesh alone; a renderer with no
      // materials has no slot 0 yet and gets a new list instead.
      if (renderer->MaterialCount() == 0) {
        renderer->SetSharedMaterials({material});
      } else {
        renderer->SetSharedMaterial(0, material);
      }
    }
  }
}

const FinishRow& FinishSlotMultiplier::Row(int row) {
  if (row < 0 || row >= kRowCount) {
    throw std::out_of_range(fmt::format("There is no finish row {}", row));
  }
  return kRows[static_cast<std::size_t>(row)];
}

void FinishSlotMultiplier::TurnOffRotateObj() {
  RotationLoop* rotation = rotateObj ? rotateObj->FindComponent<RotationLoop>() : nullptr;
  if (rotation == nullptr) {
    platform::LogWarning("Finish area '{}': no rotating object to turn off", Owner().name);
    return;
  }
  rotation->SetEnabled(false);
}

void FinishSlotMultiplier::OnCreate() {
  instance = this;
}

void FinishSlotMultiplier::OnStart() {
  platform::World& world = GetWorld();
  if (!finishSlotParentPrefab) {
    platform::LogError("Finish area '{}' has no row template; it stays empty", Owner().name);
  } else {
    for (int r = 0; r < kRowCount; ++r) {
      platform::SceneObject& row = world.Copy(*finishSlotParentPrefab, &Owner());
      row.transform.SetLocalPosition({0.0f, 0.0f, Row(r).localZ});
      if (FinishSlot* slot = row.FindComponent<FinishSlot>()) {
        // The tint has to come first: SetDefaultSystem colours the chosen capsule, and tinting
        // afterwards would cover that colour.
        TintRow(*slot, r);
        slot->SetDefaultSystem(r, Row(r).hitPoints);
      } else {
        platform::LogError("Finish row template '{}' carries no FinishSlot",
                           finishSlotParentPrefab->Name());
      }
    }
  }

  const int best = Main::RequiredService<platform::PreferenceStore>(world, "preference store")
                       .GetInt(Main::PreferenceKeys::kHighScore, 0);
  // A saved 10 or -1 equals no row index, so no row claims the marker. A missing key reads as 0,
  // which is the nearest row and gives no warning.
  if (best < 0 || best >= kRowCount) {
    platform::LogWarning("Saved {} {} is no finish row; the marker stays where it stands",
                         Main::PreferenceKeys::kHighScore, best);
  }
  Main::GameData& data = Data();
  if (data.LastLevel() <= 0 && highScoreTable) {
    highScoreTable->SetActive(false);
  }
  if (data.StoreCensor() && targetTR) {
    targetTR->SetActive(false);
  }
}

}  // namespace Korvane

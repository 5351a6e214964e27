/*
 * Sets up one finish row: moves the high-score marker here if this is the best row, then gives its
 * capsules their hit points and pay-out, with one drawn at random as the weaker, coloured one.
 */
#include "economy/FinishSlot.h"

#include "economy/FinishCapsule.h"
#include "economy/FinishSlotMultiplier.h"
#include "main/PreferenceKeys.h"
#include "main/RequiredService.h"
#include "main/SaturatingInt.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/RandomSource.h"

namespace Korvane {

void FinishSlot::SetDefaultSystem(int _slotVal, int hp) {
  platform::World& world = GetWorld();
  slotId = _slotVal;
  slotVal = _slotVal;

  // With no saved score this reads 0, so row 0 takes the marker.
  const int best = Main::RequiredService<platform::PreferenceStore>(world, "preference store")
                       .GetInt(Main::PreferenceKeys::kHighScore, 0);
  FinishSlotMultiplier* area = FinishSlotMultiplier::instance.Get();
  if (best == slotId && area != nullptr && area->highScoreTable) {
    platform::Transform& marker = area->highScoreTable->transform;
    const platform::Vec3 at = marker.LocalPosition();
    marker.SetLocalPosition({at.x, at.y, Owner().transform.LocalPosition().z});
  }

  const int count = static_cast<int>(slotList.size());
  const int chosen =
      Main::RequiredService<platform::RandomSource>(world, "random numbers").Range(0, count);
  for (int i = 0; i < count; ++i) {
    // If the drawn entry is an empty reference, the row has no chosen capsule.
    if (FinishCapsule* capsule = slotList[static_cast<std::size_t>(i)].Get()) {
      const bool isChosen = i == chosen;
      // With hp 10 the chosen capsule gets 7. SetDefaults adds to the capsule's money, so a second
      // call would raise the pay-out again.
      capsule->SetDefaults(isChosen ? Main::SaturatingSubtract(hp, 3) : hp, slotId, isChosen);
    }
  }
}

}  // namespace Korvane

/*
 * Sorts each trigger contact by the name of the runner's current state and by the tag or component
 * of the object touched.
 */
#include "app/balance/RunTally.h"

#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "level_objects/Money.h"
#include "main/SaturatingInt.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "states/StateMachine.h"

namespace app {

void RunTally::OnTriggerBegin(platform::Collider& other) {
  const auto* machine = Owner().FindComponent<Korvane::Tools::States::StateMachine>();
  if (machine == nullptr) {
    return;
  }
  const std::string_view state = machine->CurrentStateName();
  platform::SceneObject& object = other.Owner();
  if (state == "Move" && object.CompareTag("Obstacle")) {
    ++obstacleHits;
  } else if (state == "Move" && object.CompareTag("Money")) {
    // The pickup counts even when the object carries no Money component; only its worth is then
    // left out.
    ++pickups;
    if (const auto* money = object.FindComponent<Korvane::Money>()) {
      pickupMoney = Korvane::Main::SaturatingAdd(pickupMoney,
                                                 Korvane::Main::TruncateToInt(money->moneyCount));
    }
  } else if (state == "Stop" && !stopRow) {
    const auto* capsule = object.FindComponent<Korvane::FinishCapsule>();
    if (capsule != nullptr && !capsule->IsExploded()) {
      const auto* row = object.FindComponentInAncestors<Korvane::FinishSlot>();
      // Setting any value, even the -1 for a capsule outside a FinishSlot, closes this branch, so
      // the first unexploded capsule decides the row.
      stopRow = row != nullptr ? row->slotId : -1;
    }
  }
}

}  // namespace app

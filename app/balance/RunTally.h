#pragma once

#include <optional>

#include "platform/core/Component.h"

namespace app {

// Counts, without taking part, the runner's contacts that its Move state acts on: obstacles
// run into, money picked up and its worth, and the row of the capsule that stopped the run.
// It goes on the runner's object after the state machine, so it meets each contact once the
// state has acted on it: a contact counts when the state is still Move (an obstacle or money),
// or has just become Stop (the first capsule that is not bursting).
class RunTally : public platform::Component {
 public:
  int obstacleHits = 0;
  int pickups = 0;
  int pickupMoney = 0;
  std::optional<int> stopRow;

  void OnTriggerBegin(platform::Collider& other) override;
};

}  // namespace app

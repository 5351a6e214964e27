#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Korvane {

class FinishCapsule;

// One row of the finish area. Its capsules are set up together: one of them, chosen at
// random, is 3 hit points weaker than its neighbours and coloured.
class FinishSlot : public platform::Component {
 public:
  // The row's capsules, set in the row template.
  std::vector<platform::Ref<FinishCapsule>> slotList;
  // Row index 0 .. 9, from the row nearest the runner: the score of a run that ends here.
  int slotId = 0;
  int slotVal = 0;

  // Sets the row's index, places the high-score marker here if this is the saved best row,
  // and sets up every capsule with `hp` hit points (the chosen one with hp − 3).
  void SetDefaultSystem(int _slotVal, int hp);
};

}  // namespace Korvane

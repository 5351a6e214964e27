#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/math/Geometry.h"

namespace Korvane {

class FinishSlot;

// One row of the finish area as the builder lays it out.
struct FinishRow {
  float localZ;   // along the finish area, from its origin
  int hitPoints;  // of every capsule but the chosen one, which has 3 fewer
};

// The finish area: copies the row template ten times, one row behind the other, each row
// harder to break and worth more (see kRows), places the high-score marker at the best row
// reached so far and hides what the first level or the reduced presentation must not show.
class FinishSlotMultiplier : public platform::Component {
 public:
  static constexpr int kRowCount = 10;
  static constexpr std::array<FinishRow, kRowCount> kRows{{{3.0f, 5},
                                                           {7.0f, 15},
                                                           {11.0f, 25},
                                                           {15.0f, 35},
                                                           {19.0f, 45},
                                                           {23.0f, 55},
                                                           {27.0f, 65},
                                                           {31.0f, 105},
                                                           {35.0f, 145},
                                                           {39.0f, 9963}}};

  // The finish area of the loaded level; the next level's finish area overwrites it.
  static inline platform::Ref<FinishSlotMultiplier> instance;

  // One row: carries a FinishSlot whose slotList holds the row's capsules.
  platform::TemplateRef finishSlotParentPrefab;
  // Hidden in the reduced presentation.
  platform::Ref<platform::SceneObject> targetTR;
  // The high-score marker, a direct child of the finish area (rows place it by local z).
  platform::Ref<platform::SceneObject> highScoreTable;
  // Carries the RotationLoop that TurnOffRotateObj switches off.
  platform::Ref<platform::SceneObject> rotateObj;
  // Look only: the platform colour of each row's capsules, nearest row first (the chosen
  // capsule still takes GameData's colour); rows past the end keep the template's colour.
  std::vector<platform::Color> rowColors;

  // The row's layout; a row outside 0 .. kRowCount - 1 is refused with std::out_of_range.
  static const FinishRow& Row(int row);

  // For the scene's wiring: stops the rotation of rotateObj where it stands.
  void TurnOffRotateObj();

  void OnCreate() override;
  // Builds the rows.
  void OnStart() override;

 private:
  void TintRow(FinishSlot& slot, int row);
};

}  // namespace Korvane

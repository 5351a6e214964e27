#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace Korvane {

class GroundController;

// One collectable group inside a wide tunnel, made by the tunnel from a coloured template:
// when the tunnel opens it, it shows its first `maxOpenLimit` collectables, swings its parent
// about the parent's z axis without end, and settles its ground segments.
class CollectableController : public platform::Component {
 public:
  static constexpr float kOpenDelay = 0.2f;
  static constexpr float kSwingDegreesPerSecond = 15.0f;

  // Lists of transforms, held through their objects.
  std::vector<platform::Ref<platform::SceneObject>> collectables;
  std::vector<platform::Ref<GroundController>> groundController;
  // Kept within 0 .. the number of `collectables` when the group opens.
  int maxOpenLimit = 0;
  float waitTime = 0.0f;         // seconds before the swing starts
  float rotationAmaount = 0.0f;  // degrees about z

  // The opening routine; the tunnel starts it on this component.
  platform::Routine FixPosition();
};

}  // namespace Korvane

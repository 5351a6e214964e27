#pragma once

#include "platform/core/Component.h"

namespace Korvane {

// A run-in count kept on an obstacle's struck part. The game keeps the count it acts on in
// ObstacleController::obstacleHit; this one is left for the designers and stays as set.
class ObstacleHit : public platform::Component {
 public:
  float obstacleHit = 0.0f;
};

}  // namespace Korvane

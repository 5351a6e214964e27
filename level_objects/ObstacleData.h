#pragma once

#include "level_objects/ObstacleType.h"

namespace Korvane {

// The designer's choice of an obstacle's kind.
struct ObstacleData {
  ObstacleType Type = ObstacleType::SYLINDIR;
};

}  // namespace Korvane

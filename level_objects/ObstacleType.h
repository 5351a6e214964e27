#pragma once

namespace Korvane {

// How an obstacle moves: a spinning cylinder, a spinning saw blade, or a saw blade that also
// slides from side to side.
enum class ObstacleType : int { SYLINDIR = 0, SAW = 1, SAWLINE = 2 };

}  // namespace Korvane

#pragma once

namespace Korvane::Content {

// The object layers the game's templates are put on. Which of them meet is set once for the
// game scene's physics world; these names are the only place the numbers appear.
inline constexpr int kTrackLayer = 0;       // track pieces, pickups, zones, obstacles, gates
inline constexpr int kPlayerLayer = 8;      // the runner's trigger
inline constexpr int kProjectileLayer = 9;  // projectiles: meet neither each other nor the runner
inline constexpr int kTunnelWallLayer =
    10;                                    // wide-tunnel walls, which the runner's ground ray sees
inline constexpr int kExplodedLayer = 11;  // burst finish capsules: meet nothing

}  // namespace Korvane::Content

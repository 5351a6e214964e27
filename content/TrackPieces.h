#pragma once

#include "platform/core/Resources.h"

namespace Korvane::Content {

// The level objects a layout places along the track, registered under "LevelPieces/…":
//
//   "LevelPieces/Track"               an 8 × 10 road segment with lane marks; its origin is the
//                                     middle of its near edge, its surface at y 0, so segments
//                                     go end to end every 10 units of z.
//   "LevelPieces/Obstacle Cylinder"   a red arm 3.6 long with spiked ends, spinning about y
//                                     (ObstacleType SYLINDIR).
//   "LevelPieces/Obstacle Saw"        a saw blade 2.2 across, half sunk in the track, spinning.
//   "LevelPieces/Obstacle SawLine"    the same blade sliding between local x -1 and 1.
//   "LevelPieces/SpeedModifier"       a speed zone 3.6 × 4, template Multiplier 2.
//   "LevelPieces/SpeedModifier Slow"  the same zone, template Multiplier -2.
//   "LevelPieces/Money"               a gold coin worth 5.
//   "LevelPieces/Pillars"             a strip 20 long of pillars 3-4 wide scattered within
//                                     ±1.5 of its x, from its z forward; meant beside the track.
//   "LevelPieces/NarrowTunnel"        ten hoops, one shown; each hit raises one more, growing
//                                     toward the runner (-z) 2 units a hoop.
//   "LevelPieces/Finish"              the finish line and arch, its trigger across 10 units.
//
// Every piece stands on the track at its origin (place it at y 0); its first child sits at
// the identity placement, so a layout leaves out ChildTransfrom. Only the speed zones take
// parameters: {"Multiplier": m}, any value but 0. All are on the track layer; their
// colliders are triggers without bodies, met by the runner's kinematic body and by projectiles.
void RegisterTrackPieces(platform::ResourceStore& resources);

}  // namespace Korvane::Content

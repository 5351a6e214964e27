#pragma once

#include <string_view>

#include "main/GameData.h"
#include "platform/core/Resources.h"

namespace Korvane::Content {

// Resource paths of the wide tunnel and the circle door, for level layouts.
inline constexpr std::string_view kWideTunnelPath = "LevelPieces/WideTunnel";
inline constexpr std::string_view kCircleDoorPath = "LevelPieces/CircleDoor";

// Registers the two pieces:
//
//   "LevelPieces/WideTunnel"  a tube on the track, its origin at the middle of its mouth on the
//                             track. A fixed mouth 2.75 long and 7 across leads into the tube
//                             proper, which starts at 0.7 of its size with one of its six
//                             segments on; every capacity step switches on the next (1.75
//                             longer now, 2.5 once grown). When the runner enters, the tube
//                             grows to 6.4 inside and slides up to the mouth: the runner circles
//                             its axis (4.23 up once the tunnel has risen) at 3.2 from it, feet
//                             on the wall, ±120 degrees either side of the bottom. Place it
//                             where the runner passes within ±2 of its x, and a track seam 4.5
//                             past its z: the level from there on is pushed 2.5 per segment on,
//                             and the runner lands at about that seam plus the push.
//                             The mouth's green sill and two short green posts mark that ±2;
//                             the piece counter hangs in the mouth below the axis.
//                             Parameters ({} keeps the template's):
//                               "collectablesToOpenPerSegment": [2, 2, 3, 3, 3, 3]  (0 .. 3 each)
//                               "powerLimit": [3, 5, 7, 9, 11, 13]
//                               "collectableCollor": ["BLUE", "YELLOW", "ORANGE", "RED", ...]
//   "LevelPieces/CircleDoor"  a thin violet hoop close to the grown tube's wall, which the runner
//                             passes inside a wide tunnel: from then on
//                             the weapon fires ring shots. Its trigger spans the grown tube's
//                             inside; shots that meet it end there. Place it 2.2 past a wide
//                             tunnel's z (inside the mouth, which the push leaves where it is),
//                             at the tunnel's x.
void RegisterWideTunnelTemplates(platform::ResourceStore& resources);

// The game data the tunnel reads: its capacity thresholds (one per capacity step, enough for
// every segment) and the circle icons by the runner's tunnel level.
void SetWideTunnelTables(Main::GameData& data);

}  // namespace Korvane::Content

#pragma once

namespace Korvane {

// Registered as a world service by a level-editing tool: the world then edits levels rather
// than plays them, and level objects refresh their look whenever their parameters change. A
// world without it is in play.
struct DesignTime {};

}  // namespace Korvane

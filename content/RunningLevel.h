#pragma once

namespace Korvane::Content {

// Whether a level's run is on: the phase the level start set (Tutorial or OnGame), before the
// run ends in Win or Fail.
bool LevelIsRunning();

}  // namespace Korvane::Content

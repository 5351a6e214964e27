#pragma once

namespace Korvane::Main {
class LevelManager;
}

namespace app {

// The level number a player sees (the HUD's "Level N"): the zero-based level plus one, held at
// the int's end for the last level a save can reach, as the HUD holds it.
int ShownLevel(const Korvane::Main::LevelManager& levels);

}  // namespace app

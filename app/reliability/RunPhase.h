#pragma once

#include <string_view>

namespace app {

// Where the running game is, as a kill test names the moment it aims at: the scene is still
// building, the pre-game shop, the run, the finish area in reach of the shots, the success
// panel with its bonus wheel.
enum class RunPhase { Boot, Shop, Run, Finish, Wheel };

std::string_view RunPhaseName(RunPhase phase);
// The phase of the game the registry holds now.
RunPhase CurrentRunPhase();

}  // namespace app

#pragma once

#include <cstdint>

namespace Korvane::Main {

// The phase of the level; the level manager makes every change.
enum class GameStates : std::int32_t {
  PreGame = 0,
  Tutorial = 1,
  OnGame = 2,
  Win = 3,
  Fail = 4,
};

}  // namespace Korvane::Main

#pragma once

#include <cstdint>

namespace Korvane::Main {

// Where the level manager takes its levels from.
enum class LevelListTypes : std::int32_t {
  PrefabList = 0,
  PrefabFromFolder = 1,
  SOList = 2,
  SOFromFolder = 3,
};

}  // namespace Korvane::Main

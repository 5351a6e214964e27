/*
 * Converts the level index to the displayed number without signed overflow.
 */
#include "app/common/ShownLevel.h"

#include "main/LevelManager.h"
#include "main/SaturatingInt.h"

namespace app {

int ShownLevel(const Korvane::Main::LevelManager& levels) {
  return Korvane::Main::SaturatingAdd(levels.currentLevel, 1);
}

}  // namespace app

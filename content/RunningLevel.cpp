/*
 * Reads the current game state afresh on each call, and answers false when there is no game data.
 */
#include "content/RunningLevel.h"

#include "foundation/CORE.h"
#include "main/GameData.h"

namespace Korvane::Content {

bool LevelIsRunning() {
  const Main::GameData* data = Main::CORE::DATA.Get();
  if (data == nullptr) {
    return false;
  }
  const Main::GameStates phase = data->GameState();
  return phase == Main::GameStates::Tutorial || phase == Main::GameStates::OnGame;
}

}  // namespace Korvane::Content

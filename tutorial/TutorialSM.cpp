#include "tutorial/TutorialSM.h"

#include <memory>

#include "foundation/CORE.h"
#include "main/GameData.h"
#include "main/LevelManager.h"
#include "main/Registered.h"
#include "tutorial/Walk.h"

namespace Korvane::Tutorial {

void TutorialSM::OnStart() {
  if (Main::Registered(Main::CORE::DATA, "game data").TutorialFinished()) {
    return;
  }
  // The listener goes with this machine, so a later scene never calls into it.
  Main::Registered(Main::CORE::LEVELMANAGER, "level manager").OnLevelStart.Listen(*this, [this] {
    ChangeState(std::make_shared<Walk>(*this));
  });
}

}  // namespace Korvane::Tutorial

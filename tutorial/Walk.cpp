#include "tutorial/Walk.h"

#include "platform/core/World.h"
#include "tutorial/TutorialSM.h"

namespace Korvane::Tutorial {

void Walk::OnStart() {
  platform::Logger& log = tutorial.GetWorld().Log();
  log.Warning("Walk Tutorial Started");
  // Tells a developer which saved flag skips the tutorial.
  log.Warning("Tutorial bybass gecmek icin CORE.Data.TutorialFinished alaninin {} yapin.", "True");
}

}  // namespace Korvane::Tutorial

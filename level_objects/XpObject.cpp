/*
 * Takes its target from the HUD in CORE::UI at start; with no HUD, it warns and leaves
 * targetTransform unchanged.
 */
#include "level_objects/XpObject.h"

#include "foundation/CORE.h"
#include "main/UIManager.h"
#include "platform/core/World.h"

namespace Korvane {

void XpObject::OnStart() {
  const Main::UIManager* ui = Main::CORE::UI.Get();
  if (ui == nullptr) {
    GetWorld().Log().Warning("'{}' finds no HUD to point at", Owner().name);
    return;
  }
  targetTransform = ui->circleProgressImage;
}

}  // namespace Korvane

#pragma once

#include "content/BonusClaim.h"
#include "economy/Handle.h"
#include "economy/SpinWheel.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"

namespace Korvane::Content {

struct SpinWheelPanel {
  platform::SceneObject& root;
  Tools::SpinWheel::SpinWheel& wheel;
  Tools::SpinWheel::Handle& handle;
  platform::Button& claimButton;
  platform::Button& refuseButton;
  // The claim button's: it shows the bonus flying in, then claims.
  BonusClaim& claim;
};

// The bonus wheel inside `parent` (a screen rectangle, the success panel): segments named by
// their multipliers under a pointer, the claim text and button, the bonus text and the refuse
// button, wired to ButtonHandler (through BonusClaim, which first shows the bonus flying to
// the earnings the scene gives it) and RefuseOffer. Adds the world's ScreenContacts when it has
// none, since the pointer reads the segments through screen contacts.
SpinWheelPanel BuildSpinWheelPanel(platform::World& world, platform::SceneObject& parent);

}  // namespace Korvane::Content

#pragma once

#include "platform/core/Component.h"

namespace Korvane {

class ProjectileController;

// What the runner's shots hit. A shot tries its rules in a fixed order: a tunnel first (any
// part tagged "Tunnel" below a `TunnelShotTarget`, while the runner runs), then a circle door,
// then a `ScoringShotTarget` on the hit object itself (collectables, then finish capsules, as
// added), which a shot scores on once. The shot is destroyed by the rule; the target only
// says what the hit does to it.
class TunnelShotTarget : public platform::Component {
 public:
  // `shot` has hit one of the tunnel's parts.
  virtual void TakeShot(const ProjectileController& shot) = 0;
};

class ScoringShotTarget : public platform::Component {
 public:
  // `shot` scores on this target; it scores nothing more.
  virtual void TakeShot(const ProjectileController& shot) = 0;
};

}  // namespace Korvane

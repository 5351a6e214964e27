#pragma once

#include "platform/core/Component.h"
#include "platform/physics/MomentReceivers.h"

namespace platform {

// Anything that takes part in contacts: the volumes of the 3D world (VolumeCollider) and the
// shapes of the screen (ScreenCollider). A trigger only reports overlaps; a solid collider is
// also pushed apart from dynamic bodies and reports collisions. The collider is in its world
// while it runs (enabled, on an active object); it uses its object's layer.
class Collider : public Component {
 public:
  bool IsTrigger() const { return trigger_; }
  // Switching while the collider runs ends its current contacts (their end moments come with
  // the next step) and lets the next step begin them again as the new kind.
  void SetTrigger(bool trigger);

  // The components of this collider's object that its moments reach.
  MomentReceivers& Receivers() { return receivers_; }

 protected:
  explicit Collider(bool trigger) : trigger_(trigger) {}
  // Called after the trigger flag changed.
  virtual void TriggerSwitched() = 0;

 private:
  MomentReceivers receivers_;
  bool trigger_;
};

}  // namespace platform

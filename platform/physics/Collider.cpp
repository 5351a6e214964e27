/*
 * Switches between trigger and solid, notifying the derived class only on a real change.
 */
#include "platform/physics/Collider.h"

namespace platform {

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) {
    return;
  }
  trigger_ = trigger;
  TriggerSwitched();
}

}  // namespace platform

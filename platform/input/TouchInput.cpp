/*
 * Adds one to the input system's count of running touch inputs on enable and takes it off on
 * disable.
 */
#include "platform/input/TouchInput.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace platform {

void TouchInput::OnEnable() {
  system_ = GetWorld().FindService<InputSystem>();
  if (system_ == nullptr) {
    GetWorld().Log().Warning("TouchInput on '{}' finds no input system; no finger events",
                             Owner().name);
    return;
  }
  ++system_->runningTouchInputs_;
}

void TouchInput::OnDisable() {
  // Null when enabling found no system, so only a counted component is taken off.
  if (system_ != nullptr) {
    --system_->runningTouchInputs_;
    system_ = nullptr;
  }
}

}  // namespace platform

/*
 * Reports a disabled control to the world's UI system, when one exists.
 */
#include "platform/ui/UiControl.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void UiControl::OnDisable() {
  if (UiSystem* ui = GetWorld().FindService<UiSystem>()) {
    ui->ControlGone(*this);
  }
}

}  // namespace platform

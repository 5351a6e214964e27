/*
 * Keeps the toggle's value and its checkmark in step, with clicks and SetIsOn sharing one path
 * that ignores an unchanged value.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/SceneObject.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
  if (on == on_) {
    return;
  }
  // Value and mark are updated first, so handlers already see the new state.
  SetIsOnSilently(on);
  onChanged.Invoke(on);
}

void Toggle::SetIsOnSilently(bool on) {
  on_ = on;
  ShowCheckmark();
}

void Toggle::Click() {
  if (TakesClicks()) {
    SetIsOn(!on_);
  }
}

void Toggle::OnStart() {
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (SceneObject* mark = checkmark.Get()) {
    mark->SetActive(on_);
  }
}

}  // namespace platform

/*
 * Raises onClick for a click while the control takes clicks.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
  if (TakesClicks()) {
    onClick.Invoke();
  }
}

}  // namespace platform

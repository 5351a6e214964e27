#include "platform/ui/Button.h"

namespace platform {

void Button::Click() {
  if (CanClick()) {
    onClick.Invoke();
  }
}

}  // namespace platform

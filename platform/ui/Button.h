#pragma once

#include "platform/core/Event.h"
#include "platform/ui/UiControl.h"

namespace platform {

class Button : public UiControl {
 public:
  // Raised by each click while the button is interactable.
  Event onClick;

  void Click() override;
};

}  // namespace platform

#pragma once

#include "platform/core/Component.h"

namespace platform {

class InputSystem;

// The switch for finger steering: while at least one TouchInput runs (enabled, on an active
// object), the input system raises its finger-update event; disable it and no finger events
// arrive. Needs the InputSystem registered before it is enabled.
class TouchInput : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  InputSystem* system_ = nullptr;
};

}  // namespace platform

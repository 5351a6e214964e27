#pragma once

#include "platform/core/Component.h"

namespace platform {

// Something a press can work: a button or a toggle. The UI system finds it from the topmost
// element under the press, on that element's object or the nearest above it.
class UiControl : public Component {
 public:
  // A control that is not interactable still catches presses, and does nothing with them.
  bool interactable = true;

  // What a completed press does (press and release over the same control); nothing while it is
  // not interactable or not running. Scene wiring and tests may call it directly.
  virtual void Click() = 0;
  // Whether a click would do something now: interactable and running.
  bool TakesClicks() const { return interactable && IsRunning(); }

  // Tells the UI system where it stood, so a press landing there as it goes (hidden, switched
  // off, destroyed) works nothing under it.
  void OnDisable() override;
};

}  // namespace platform

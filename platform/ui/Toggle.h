#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiControl.h"

namespace platform {

class SceneObject;

// An on/off switch. A click flips it; `checkmark`, when set, is shown exactly while it is on
// (from the toggle's start on, so content may set it after adding the toggle).
class Toggle : public UiControl {
 public:
  explicit Toggle(bool on = false) : on_(on) {}

  // Raised with the new value whenever the value changes, by a click or by SetIsOn.
  Signal<bool> onChanged;
  Ref<SceneObject> checkmark;

  bool IsOn() const { return on_; }
  void SetIsOn(bool on);
  // For showing a stored setting without running the wiring behind onChanged.
  void SetIsOnSilently(bool on);

  void Click() override;
  void OnStart() override;

 private:
  void ShowCheckmark();

  bool on_;
};

}  // namespace platform

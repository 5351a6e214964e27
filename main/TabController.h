#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Korvane::Main {

// Brings a tab to the front: screen elements draw in sibling order, later ones on top.
class TabController : public platform::Component {
 public:
  int tabCount = 0;

  // Moves the tab to sibling position `tabCount` (clamped to its siblings).
  void SetTabFront(platform::SceneObject& tab) const { tab.transform.SetSiblingIndex(tabCount); }
};

}  // namespace Korvane::Main

/*
 * Finds the rectangle among the components of the element's own object.
 */
#include "platform/ui/UiElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

ScreenRect* UiElement::Rect() const {
  return Owner().FindComponent<ScreenRect>();
}

}  // namespace platform

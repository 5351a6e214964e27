#pragma once

#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiHit.h"

namespace Korvane::Extentions {

// Conversions between the screen UI and the 3D world, through the running world's main camera
// and UI. A missing camera or UI is a caller error: the call throws, which aborts that engine
// call only.
class Canvas {
 public:
  Canvas() = delete;

  // The pointer event of the last IsOverUI call: where the pointer was.
  struct PointerEventData {
    platform::Vec2 position{0.0f};
  };

  // Scratch of the last IsOverUI call, kept for inspection.
  static inline std::shared_ptr<PointerEventData> _eventDataCurrentPosition;
  static inline std::shared_ptr<std::vector<platform::UiHit>> _results;

  // Whether the pointer is over a UI element (a new event and hit list on every call).
  static bool IsOverUI();
  // The point where the ray through the element's screen position meets the plane of the
  // element's rectangle; the zero vector when it misses that plane.
  static platform::Vec3 GetWorldPosition(const platform::ScreenRect& canvasElement);
  // The point behind a screen-overlay element on the plane through `planePos` with the unit
  // normal `planeUp`. A ray parallel to the plane gives the camera's position; a plane behind
  // the camera gives a point behind it.
  static platform::Vec3 GetOverlayToWorldPosition(const platform::ScreenRect& UIElement,
                                                  platform::Vec3 planePos, platform::Vec3 planeUp);
  // The main camera's screen point (pixels) of the element's world position.
  static platform::Vec2 GetScreenPosition(const platform::Transform& worldElement);
};

}  // namespace Korvane::Extentions

#pragma once

namespace platform {

class UiCanvas;
class UiElement;

// One element under a screen point. Valid until the frame's destruction stage.
struct UiHit {
  UiElement* element = nullptr;
  UiCanvas* canvas = nullptr;
};

}  // namespace platform

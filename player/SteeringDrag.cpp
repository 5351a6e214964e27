/*
 * Converts drag distances from screen pixels to pixels of the HUD's reference width by dividing
 * that width by the current screen width, falling back to 1, which means no scaling, when either
 * one is unusable.
 */
#include "player/SteeringDrag.h"

#include "foundation/CORE.h"
#include "main/UIManager.h"
#include "platform/core/World.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiSystem.h"

namespace Korvane::PlayerController {

namespace {
// The HUD's canvas sets it; a scene without one is measured against the canvas default.
float ReferenceWidth() {
  if (const Main::UIManager* hud = Main::CORE::UI.Get()) {
    if (const auto* canvas = hud->Owner().FindComponent<platform::UiCanvas>()) {
      return canvas->ReferenceSize().x;
    }
  }
  return platform::CanvasSettings{}.referenceSize.x;
}
}  // namespace

float SteeringPixelScale(const platform::World& world) {
  const auto* ui = world.FindService<platform::UiSystem>();
  if (ui == nullptr) {
    return 1.0f;
  }
  const float screenWidth = ui->ScreenSize().x;
  const float referenceWidth = ReferenceWidth();
  // Negated so that a NaN width also falls back. A reference width of 1080 on a 540 pixel screen
  // gives 2.
  if (!(screenWidth > 0.0f) || !(referenceWidth > 0.0f)) {
    return 1.0f;
  }
  return referenceWidth / screenWidth;
}

}  // namespace Korvane::PlayerController

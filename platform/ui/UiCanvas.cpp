/*
 * Maps canvas units to the screen for a tree of rectangles. Enabling registers the canvas with the
 * UiSystem, if the world has one, takes over its screen size and lays out the tree; later size
 * changes come through SetScreenSize. The layout runs through the root's ScreenRect, whose Place
 * calls back into PlaceRoot, while the rectangles use CanvasSize for their sizes. World canvases
 * skip the scaling and keep their own transform.
 */
#include "platform/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {
bool Usable(float value) {
  return std::isfinite(value) && value > 0.0f;
}
}  // namespace

UiCanvas::UiCanvas(CanvasSettings settings)
    : settings_(settings), screenSize_(settings.referenceSize) {}

UiCanvas& UiCanvas::AddTo(SceneObject& object, CanvasSettings settings) {
  // The rectangle goes on first, so the canvas can find it when it lays out the tree.
  if (object.FindComponent<ScreenRect>() == nullptr) {
    object.AddComponent<ScreenRect>();
  }
  return object.AddComponent<UiCanvas>(settings);
}

void UiCanvas::SetSortOrder(int order) {
  settings_.sortOrder = order;
  if (system_ != nullptr) {
    system_->AddCanvas(*this);  // takes its place again in the drawing order
  }
}

void UiCanvas::SetScreenSize(Vec2 pixels) {
  if (pixels == screenSize_) {
    return;
  }
  screenSize_ = pixels;
  RelayoutTree();
}

float UiCanvas::ScaleFactor() const {
  if (settings_.space == CanvasSpace::World) {
    return 1.0f;
  }
  const Vec2 reference = settings_.referenceSize;
  const float across = screenSize_.x / reference.x;
  const float up = screenSize_.y / reference.y;
  float scale = 1.0f;
  switch (settings_.scaling) {
    case CanvasScaling::FitInside:
      // For a 1920 by 1080 reference on a 1280 by 1080 screen, the ratios are 0.667 and 1. The
      // smaller one makes the canvas 1920 by 1620 units, so the whole reference area fits.
      scale = std::min(across, up);
      break;
    case CanvasScaling::MatchWidth:
      scale = across;
      break;
    case CanvasScaling::MatchHeight:
      scale = up;
      break;
  }
  // A zero or minimised screen, or a broken reference size: lay out at 1:1 rather than NaN.
  const bool sane = Usable(reference.x) && Usable(reference.y) && Usable(scale);
  return sane ? scale : 1.0f;
}

Vec2 UiCanvas::CanvasSize() const {
  if (settings_.space == CanvasSpace::World) {
    const ScreenRect* root = Owner().FindComponent<ScreenRect>();
    return root != nullptr ? root->SizeDelta() : Vec2(0.0f);
  }
  return screenSize_ / ScaleFactor();
}

void UiCanvas::OnEnable() {
  system_ = GetWorld().FindService<UiSystem>();
  if (system_ != nullptr) {
    system_->AddCanvas(*this);
    if (settings_.space == CanvasSpace::Screen) {
      // Set directly, since the layout below runs even when the size is unchanged.
      screenSize_ = system_->ScreenSize();
    }
  }
  RelayoutTree();
}

void UiCanvas::OnDisable() {
  if (system_ != nullptr) {
    system_->RemoveCanvas(*this);
    system_ = nullptr;
  }
}

void UiCanvas::PlaceRoot() {
  if (settings_.space == CanvasSpace::World) {
    return;  // placed in the scene by its own transform
  }
  Transform& transform = Owner().transform;
  const float scale = ScaleFactor();
  // The centre of the screen in pixels; z stays as the transform has it.
  const Vec3 position(screenSize_ * 0.5f, transform.LocalPosition().z);
  // Each part is written just when it differs, so a repeated layout leaves the transform
  // untouched.
  if (transform.LocalPosition() != position) {
    transform.SetLocalPosition(position);
  }
  if (transform.LocalScale() != Vec3(scale, scale, 1.0f)) {
    transform.SetLocalScale({scale, scale, 1.0f});
  }
  if (transform.LocalRotation() != kIdentityRotation) {
    transform.SetLocalRotation(kIdentityRotation);
  }
}

void UiCanvas::RelayoutTree() {
  if (ScreenRect* root = Owner().FindComponent<ScreenRect>()) {
    root->Relayout();
  } else {
    // Without a rectangle there is no Place to call this, so the root is placed directly.
    PlaceRoot();
  }
}

}  // namespace platform

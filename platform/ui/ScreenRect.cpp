/*
 * Turns a layout of anchors, pivot and sizes into the local position of the object's transform,
 * and reads moves made directly on the transform back into the layout. Sizes are computed on
 * demand by walking up through the parents' LocalRect until a canvas root or a parent without a
 * rectangle. Place records what it wrote, and AnchoredPosition compares the transform with that
 * record to tell its own placement from an outside move.
 */
#include "platform/ui/ScreenRect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiCanvas.h"

namespace platform {

ScreenRect::ScreenRect(const RectLayout& layout) : layout_(layout) {}

Vec2 ScreenRect::AnchoredPosition() const {
  if (!placed_) {
    return layout_.anchoredPosition;
  }
  const Transform& transform = Owner().transform;
  const Vec2 local(transform.LocalPosition());
  if (transform.Parent() != placedParent_) {
    return local - AnchorPoint();  // re-parented: where it now stands in the new parent
  }
  if (local == placedLocal_) {
    return layout_.anchoredPosition;  // exact, so repeated layouts never drift
  }
  // Something else moved the transform, so measure from the anchor point of the last placement:
  // anchored 10 from an anchor at 100 was written as 110, and a tween to 130 now reads as 30.
  return local - placedAnchor_;
}

RectLayout ScreenRect::Layout() const {
  RectLayout layout = layout_;
  layout.anchoredPosition = AnchoredPosition();
  return layout;
}

void ScreenRect::SetLayout(const RectLayout& layout) {
  layout_ = layout;
  // Makes the position in the new layout count; otherwise Place would derive it from the transform
  // again. The setters below start from Layout(), so an outside move is kept.
  placed_ = false;
  Relayout();
}

void ScreenRect::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
  RectLayout layout = Layout();
  layout.anchorMin = anchorMin;
  layout.anchorMax = anchorMax;
  SetLayout(layout);
}

void ScreenRect::SetPivot(Vec2 pivot) {
  RectLayout layout = Layout();
  layout.pivot = pivot;
  SetLayout(layout);
}

void ScreenRect::SetSizeDelta(Vec2 sizeDelta) {
  RectLayout layout = Layout();
  layout.sizeDelta = sizeDelta;
  SetLayout(layout);
}

void ScreenRect::SetAnchoredPosition(Vec2 anchoredPosition) {
  // The rectangles below hang from this one's pivot and size, which do not change.
  layout_.anchoredPosition = anchoredPosition;
  placed_ = false;
  Place();
}

UiRect ScreenRect::LocalRect() const {
  Vec2 size;
  const UiCanvas* canvas = RootCanvas();
  if (canvas != nullptr && canvas->Space() == CanvasSpace::Screen) {
    size = canvas->CanvasSize();
  } else {
    // For a world canvas ParentRect is empty, which leaves sizeDelta as the whole size.
    size = ParentRect().Size() * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
  }
  // The origin is the pivot: a size of 100 by 50 with a centred pivot runs from (-50, -25) to (50,
  // 25).
  const Vec2 min = -EffectivePivot() * size;
  return {min, min + size};
}

UiRect ScreenRect::ParentRect() const {
  if (RootCanvas() != nullptr) {
    return {};
  }
  const ScreenRect* parent = ParentScreenRect();
  return parent != nullptr ? parent->LocalRect() : UiRect{};
}

std::array<Vec3, 4> ScreenRect::WorldCorners() const {
  const UiRect rect = LocalRect();
  const Transform& transform = Owner().transform;
  return {transform.PointToWorld({rect.min.x, rect.min.y, 0.0f}),
          transform.PointToWorld({rect.min.x, rect.max.y, 0.0f}),
          transform.PointToWorld({rect.max.x, rect.max.y, 0.0f}),
          transform.PointToWorld({rect.max.x, rect.min.y, 0.0f})};
}

// The point is given the pivot's world depth and taken into local space, where a plain box test is
// enough.
bool ScreenRect::ContainsScreenPoint(Vec2 point) const {
  const Transform& transform = Owner().transform;
  // A rectangle shrunk to nothing has no inverse: the point comes back NaN and is outside.
  const Vec3 local = transform.PointToLocal({point.x, point.y, transform.Position().z});
  return LocalRect().Contains(Vec2(local));
}

void ScreenRect::Relayout() {
  Place();
  for (Transform* child : Owner().transform.Children()) {
    // A child without a ScreenRect ends the descent: rectangles directly below it have an empty
    // parent rectangle, so a change up here does not move them.
    if (ScreenRect* rect = child->Owner().FindComponent<ScreenRect>()) {
      rect->Relayout();
    }
  }
}

void ScreenRect::OnCreate() {
  Place();
}

const UiCanvas* ScreenRect::RootCanvas() const {
  return Owner().FindComponent<UiCanvas>();
}

const ScreenRect* ScreenRect::ParentScreenRect() const {
  const SceneObject* parent = Owner().Parent();
  return parent != nullptr ? parent->FindComponent<ScreenRect>() : nullptr;
}

Vec2 ScreenRect::EffectivePivot() const {
  const UiCanvas* canvas = RootCanvas();
  // A screen canvas's root sits at the screen's centre (see UiCanvas::PlaceRoot), so its pivot is
  // the middle whatever the layout says.
  return canvas != nullptr && canvas->Space() == CanvasSpace::Screen ? Vec2(0.5f) : layout_.pivot;
}

Vec2 ScreenRect::AnchorPoint() const {
  const UiRect parent = ParentRect();
  const Vec2 low = parent.min + layout_.anchorMin * parent.Size();
  const Vec2 high = parent.min + layout_.anchorMax * parent.Size();
  // In a parent running from -100 to 100, anchors 0 and 1 with pivot 0.25 give -50.
  return low + (high - low) * layout_.pivot;
}

void ScreenRect::Place() {
  if (UiCanvas* canvas = Owner().FindComponent<UiCanvas>()) {
    canvas->PlaceRoot();
    return;
  }
  // Read before the record below is overwritten, as it depends on the previous placement. The
  // anchor is fresh, so a resized parent moves the rectangle while its anchored position stays.
  const Vec2 anchored = AnchoredPosition();
  const Vec2 anchor = AnchorPoint();
  Transform& transform = Owner().transform;
  const Vec3 local = transform.LocalPosition();
  const Vec2 wanted = anchor + anchored;
  if (Vec2(local) != wanted) {
    transform.SetLocalPosition({wanted.x, wanted.y, local.z});
  }
  layout_.anchoredPosition = anchored;
  placed_ = true;
  placedLocal_ = wanted;
  placedAnchor_ = anchor;
  placedParent_ = transform.Parent();
}

}  // namespace platform

#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

class Transform;
class UiCanvas;

// Where a rectangle sits in its parent's: anchors and pivot are fractions of a rectangle
// (0,0 its lower left, 1,1 its upper right); positions and sizes are in canvas units.
struct RectLayout {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  // From the anchor point (the anchors' box at the pivot's fraction) to this rectangle's pivot.
  Vec2 anchoredPosition{0.0f};
  // Added to the anchors' box: the whole size when both anchors meet, a margin when stretched.
  Vec2 sizeDelta{100.0f};
};

// The rectangle of a UI object, laid out in its parent's rectangle: the parent object's
// ScreenRect, the screen for a canvas root, or an empty rectangle at the parent's origin when
// the parent has none. Size = parent size × (anchorMax − anchorMin) + sizeDelta.
//
// The rectangle keeps its object's transform in step: the local x and y of the transform are
// the pivot's place in the parent rectangle (relative to the parent's pivot); z, rotation and
// scale are left to the transform. A screen canvas's root maps canvas units to pixels, so a
// screen element's world position is its pivot in screen pixels. Moving the transform directly
// (a tween of the local position, a re-parenting) moves the anchored position with it.
class ScreenRect : public Component {
 public:
  ScreenRect() = default;
  explicit ScreenRect(const RectLayout& layout);

  Vec2 AnchorMin() const { return layout_.anchorMin; }
  Vec2 AnchorMax() const { return layout_.anchorMax; }
  Vec2 Pivot() const { return layout_.pivot; }
  Vec2 SizeDelta() const { return layout_.sizeDelta; }
  Vec2 AnchoredPosition() const;
  RectLayout Layout() const;

  // Each setter keeps the anchored position and lays out the rectangles below again.
  void SetLayout(const RectLayout& layout);
  void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 anchoredPosition);

  // In its own units, relative to its pivot.
  UiRect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  UiRect ParentRect() const;
  // World corners (screen pixels at the canvas's depth for a screen canvas): lower left, upper
  // left, upper right, lower right; the transforms' rotation and scale included.
  std::array<Vec3, 4> WorldCorners() const;
  // Whether a screen point falls inside, seen through the rotations and scales above.
  bool ContainsScreenPoint(Vec2 point) const;

  // Writes the placement into the transform, for this rectangle and every one below.
  void Relayout();

  void OnCreate() override;

 private:
  friend class UiCanvas;

  const UiCanvas* RootCanvas() const;
  const ScreenRect* ParentScreenRect() const;
  Vec2 EffectivePivot() const;
  // The anchors' box in the parent rectangle, at the pivot's fraction.
  Vec2 AnchorPoint() const;
  void Place();

  RectLayout layout_;
  // What the last placement wrote, to tell our own writes from someone else's.
  bool placed_ = false;
  Vec2 placedLocal_{0.0f};
  Vec2 placedAnchor_{0.0f};
  const Transform* placedParent_ = nullptr;
};

}  // namespace platform

#pragma once

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class SceneObject;
class ScreenRect;
class UiSystem;

// Screen: drawn over the scene in pixels and hit by the UI ray cast. World: a rectangle placed
// in the scene by its own transform (labels and bars on gates, tunnels, weapons), drawn with
// the scene, never ray cast.
enum class CanvasSpace { Screen, World };

// How a screen canvas turns its reference size into the real screen.
enum class CanvasScaling {
  FitInside,    // the whole reference area stays visible; the longer side gains room
  MatchWidth,   // canvas units across are always the reference width
  MatchHeight,  // canvas units up are always the reference height
};

struct CanvasSettings {
  CanvasSpace space = CanvasSpace::Screen;
  Vec2 referenceSize{1080.0f, 1920.0f};  // portrait phone
  CanvasScaling scaling = CanvasScaling::FitInside;
  // Canvases draw in rising order (later on top); equal orders keep their enabling order.
  int sortOrder = 0;
};

// The root of a tree of UI objects. Its object carries the root ScreenRect: for a screen
// canvas that rectangle is the whole screen in canvas units, and the canvas places its
// transform so that canvas units map to pixels (position the screen's centre, scale the scale
// factor). A screen canvas belongs at the scene root.
class UiCanvas : public Component {
 public:
  explicit UiCanvas(CanvasSettings settings = {});
  // Adds the root ScreenRect (when the object has none) and the canvas.
  static UiCanvas& AddTo(SceneObject& object, CanvasSettings settings = {});

  CanvasSpace Space() const { return settings_.space; }
  int SortOrder() const { return settings_.sortOrder; }
  void SetSortOrder(int order);
  Vec2 ReferenceSize() const { return settings_.referenceSize; }

  // The real screen in pixels; the UI system hands it to every screen canvas. Lays the tree out
  // again when it changes.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels);
  // Pixels per canvas unit (1 for a world canvas, and for sizes that make no sense).
  float ScaleFactor() const;
  // The screen in canvas units (a world canvas: its root rectangle's size).
  Vec2 CanvasSize() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ScreenRect;

  void PlaceRoot();
  void RelayoutTree();

  CanvasSettings settings_;
  Vec2 screenSize_;
  UiSystem* system_ = nullptr;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WorldSystem.h"
#include "platform/math/Math.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiControl.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiHit.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The screen UI: the canvases that are running, the real screen size, the UI ray cast, and the
// presses of the fingers on buttons and toggles. Register it with
// `world.AddSystem<UiSystem>(world)` after the InputSystem, whose fingers it reads in the same
// input stage. A mouse press works like a finger when the input system lets pointer drags be
// fingers.
//
// Drawing order: canvases by rising sort order (equal orders in the order they were enabled);
// within a canvas, depth first through active objects, parents before children, siblings in
// sibling order; later is on top. VisitDrawOrder walks it.
class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);

  // The real screen in pixels (the program sets it from its window; tests leave the default).
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels);

  // The elements under a screen point, topmost first: running ray-cast targets with a
  // rectangle that holds the point, on screen canvases. Fills `hits` (cleared first).
  void Raycast(Vec2 screenPoint, std::vector<UiHit>& hits) const;
  UiElement* TopmostAt(Vec2 screenPoint) const;
  bool IsOverElement(Vec2 screenPoint) const { return TopmostAt(screenPoint) != nullptr; }
  // The mouse pointer, or any finger on the screen, over an element.
  bool IsPointerOverElement() const;
  // The control a press at this point works: on the topmost element's object or above it.
  UiControl* ControlAt(Vec2 screenPoint) const;

  // A control that stops running (hidden, switched off, destroyed) leaves the screen rectangle
  // the last frame showed it in behind, for the rest of that frame and the next frame's input:
  // a press that lands there on anything but that control (what lay under it: the start
  // screen, the track) works nothing, as the player aimed at a button that was on the screen.
  // Its own OnDisable calls this.
  void ControlGone(UiControl& control);

  // visit(UiCanvas&, UiElement&) for every running element, in drawing order. The visit must
  // not add, remove, enable or disable objects or canvases.
  template <class Visit>
  void VisitDrawOrder(Visit&& visit) const;

  // Raised after a completed press has clicked a control that took the click (interactable and
  // running then), so a listener hears what the click changed (the sound setting, say). The
  // game's click sound listens here.
  Event controlClicked;

  void DeliverInput(World& world) override;
  // Notes where each control is on the screen, for ControlGone.
  void AfterLateFrame(World& world, const Clock& clock) override;
  void OnSceneUnloading(World& world) override;

 private:
  friend class UiCanvas;

  struct Press {
    int finger;
    Ref<UiControl> control;
  };
  // A control on the screen at the end of the last frame, where the player saw it. Only
  // compared, never followed: it may be gone.
  struct SeenControl {
    const UiControl* control;
    UiRect box;
  };
  // Where a control that went stood, and in which frame it went.
  struct GoneControl {
    Ref<UiControl> control;
    UiRect box;
    std::uint64_t frame;
  };

  // Kept in drawing order as canvases come, go and change their sort order.
  void AddCanvas(UiCanvas& canvas);
  void RemoveCanvas(UiCanvas& canvas);
  template <class Visit>
  static void VisitCanvas(UiCanvas& canvas, Visit& visit);
  void BeginPress(int finger, Vec2 point);
  void EndPress(int finger, Vec2 point);

  World& world_;
  Vec2 screenSize_{1080.0f, 1920.0f};
  std::vector<UiCanvas*> canvases_;  // running canvases, in drawing order
  mutable std::vector<UiHit> scratchHits_;
  std::vector<Press> presses_;
  std::vector<SeenControl> seen_;
  std::vector<GoneControl> gone_;
  // From a scene's unloading to the next input: its controls going leave nothing behind.
  bool unloading_ = false;
};

template <class Visit>
void UiSystem::VisitDrawOrder(Visit&& visit) const {
  for (UiCanvas* canvas : canvases_) {
    VisitCanvas(*canvas, visit);
  }
}

template <class Visit>
void UiSystem::VisitCanvas(UiCanvas& canvas, Visit& visit) {
  SceneObject& root = canvas.Owner();
  root.VisitHierarchy(Search::ActiveOnly, [&](SceneObject& object) {
    if (&object != &root && object.FindComponent<UiCanvas>() != nullptr) {
      return false;  // a canvas of its own draws in its own turn
    }
    if (UiElement* element = object.FindComponent<UiElement>()) {
      if (element->IsRunning()) {
        visit(canvas, *element);
      }
    }
    return true;
  });
}

}  // namespace platform

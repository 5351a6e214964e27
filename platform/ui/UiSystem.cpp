/*
 * Finds what lies under a screen point and turns finger input into clicks. Canvases are kept in
 * rising sort order, and ray casts return their hits in reverse, topmost first. A press remembers
 * the control it began on and clicks it only if the finger lifts over that same control. After
 * each late frame the boxes of running controls on screen canvases are recorded; a control that
 * then goes leaves its box behind briefly, so a press aimed at it does not work whatever lies
 * beneath.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScreenRect.h"

namespace platform {

UiSystem::UiSystem(World& world) : world_(world) {
  canvases_.reserve(8);
  scratchHits_.reserve(32);
  presses_.reserve(8);
}

void UiSystem::SetScreenSize(Vec2 pixels) {
  screenSize_ = pixels;
  for (UiCanvas* canvas : canvases_) {
    if (canvas->Space() == CanvasSpace::Screen) {
      canvas->SetScreenSize(pixels);
    }
  }
}

void UiSystem::Raycast(Vec2 screenPoint, std::vector<UiHit>& hits) const {
  hits.clear();
  for (UiCanvas* canvas : canvases_) {
    if (canvas->Space() != CanvasSpace::Screen) {
      continue;
    }
    auto test = [&](UiCanvas& owner, UiElement& element) {
      if (!element.raycastTarget) {
        return;
      }
      const ScreenRect* rect = element.Rect();
      if (rect != nullptr && rect->ContainsScreenPoint(screenPoint)) {
        hits.push_back({&element, &owner});
      }
    };
    VisitCanvas(*canvas, test);
  }
  // Hits were gathered with the highest sort order last; reversing them lets TopmostAt take the
  // front one.
  std::reverse(hits.begin(), hits.end());
}

UiElement* UiSystem::TopmostAt(Vec2 screenPoint) const {
  Raycast(screenPoint, scratchHits_);
  return scratchHits_.empty() ? nullptr : scratchHits_.front().element;
}

bool UiSystem::IsPointerOverElement() const {
  const InputSystem* input = world_.FindService<InputSystem>();
  if (input == nullptr) {
    return false;
  }
  if (IsOverElement(input->Pointer().position)) {
    return true;
  }
  for (const Finger& finger : input->Fingers()) {
    if (IsOverElement(finger.screenPosition)) {
      return true;
    }
  }
  return false;
}

UiControl* UiSystem::ControlAt(Vec2 screenPoint) const {
  UiElement* top = TopmostAt(screenPoint);
  // Only the topmost element counts: if neither its object nor an ancestor has a control, the
  // result is null even when a control lies beneath.
  return top != nullptr ? top->Owner().FindComponentInAncestors<UiControl>() : nullptr;
}

void UiSystem::DeliverInput(World& world) {
  const InputSystem* input = world.FindService<InputSystem>();
  if (input == nullptr) {
    return;
  }
  unloading_ = false;
  // What went before the last frame has been off the screen for a whole frame.
  const std::uint64_t frame = world.Time().frameCount;
  // A control gone in frame 10 still blocks presses in frames 10 and 11; in frame 12, 10 + 1 < 12
  // drops it.
  std::erase_if(gone_, [frame](const GoneControl& gone) { return gone.frame + 1 < frame; });
  // Down before up: a tap that touches and lifts within one frame is a whole click.
  for (const Finger& finger : input->Fingers()) {
    if (finger.wentDown) {
      BeginPress(finger.index, finger.screenPosition);
    }
    if (finger.wentUp) {
      EndPress(finger.index, finger.screenPosition);
    }
  }
}

void UiSystem::OnSceneUnloading(World& /*world*/) {
  presses_.clear();
  gone_.clear();
  // Controls disabled from here on leave no box, until the next DeliverInput that finds an input
  // system.
  unloading_ = true;
}

void UiSystem::ControlGone(UiControl& control) {
  if (unloading_) {
    return;
  }
  // Where the last frame showed it; a control it did not show leaves nothing.
  const auto seen = std::find_if(seen_.begin(), seen_.end(), [&control](const SeenControl& s) {
    return s.control == &control;
  });
  if (seen != seen_.end()) {
    gone_.push_back({.control = control, .box = seen->box, .frame = world_.Time().frameCount});
  }
}

void UiSystem::AfterLateFrame(World& /*world*/, const Clock& /*clock*/) {
  seen_.clear();
  for (UiCanvas* canvas : canvases_) {
    if (canvas->Space() != CanvasSpace::Screen) {
      continue;
    }
    auto look = [this](UiCanvas&, UiElement& element) {
      const UiControl* control = element.Owner().FindComponent<UiControl>();
      const ScreenRect* rect = element.Rect();
      if (control == nullptr || !control->IsRunning() || rect == nullptr) {
        return;
      }
      const auto corners = rect->WorldCorners();
      // Starting from a corner rather than zero keeps the screen's origin out of the box. A
      // rotated control gets the upright box around it, larger than its own shape.
      UiRect box{Vec2(corners[0]), Vec2(corners[0])};
      for (const Vec3& corner : corners) {
        box.min = glm::min(box.min, Vec2(corner));
        box.max = glm::max(box.max, Vec2(corner));
      }
      seen_.push_back({control, box});
    };
    VisitCanvas(*canvas, look);
  }
}

void UiSystem::AddCanvas(UiCanvas& canvas) {
  // A canvas already in the list moves to its new place instead of being listed twice.
  RemoveCanvas(canvas);
  // After every canvas of the same order: equal orders draw in the order they were enabled.
  const auto at = std::find_if(canvases_.begin(), canvases_.end(), [&](const UiCanvas* other) {
    return other->SortOrder() > canvas.SortOrder();
  });
  canvases_.insert(at, &canvas);
}

void UiSystem::RemoveCanvas(UiCanvas& canvas) {
  std::erase(canvases_, &canvas);
}

void UiSystem::BeginPress(int finger, Vec2 point) {
  UiControl* control = ControlAt(point);
  for (const GoneControl& gone : gone_) {
    // A control switched off and on again under the finger is still the one aimed at, so its press
    // goes through.
    if (gone.box.Contains(point) && gone.control.Get() != control) {
      return;  // the player aimed at the control that just went
    }
  }
  if (control != nullptr) {
    presses_.push_back({finger, Ref<UiControl>(*control)});
  }
}

void UiSystem::EndPress(int finger, Vec2 point) {
  const auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [finger](const Press& p) { return p.finger == finger; });
  if (press == presses_.end()) {
    return;
  }
  UiControl* pressed = press->control.Get();
  // The press ends whether or not it becomes a click, and before Click, whose handlers may change
  // presses_ and invalidate the iterator.
  presses_.erase(press);
  if (pressed != nullptr && ControlAt(point) == pressed) {
    // Asked first: the click may destroy the control.
    const bool takes = pressed->TakesClicks();
    pressed->Click();
    if (takes) {
      controlClicked.Invoke();
    }
  }
}

}  // namespace platform

/*
 * Lets one finger at a time work an on-screen stick. While free, OnFrame looks for a new touch
 * that the area accepts, remembers the ring's resting position and fixes the centre in screen
 * pixels. While held, Follow turns the finger's distance from that centre into canvas units,
 * places the knob and publishes the value from ValueFor. Release undoes this when the finger lifts
 * or disappears, or when the component is disabled.
 */
#include "platform/ui/VirtualJoystick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2.0f;

// The eight directions counter-clockwise from +x, written out so that snapped values hold
// exact zeros and exact diagonals.
constexpr std::array<Vec2, 8> kEightWays{Vec2{1.0f, 0.0f},  Vec2{kDiagonal, kDiagonal},
                                         Vec2{0.0f, 1.0f},  Vec2{-kDiagonal, kDiagonal},
                                         Vec2{-1.0f, 0.0f}, Vec2{-kDiagonal, -kDiagonal},
                                         Vec2{0.0f, -1.0f}, Vec2{kDiagonal, -kDiagonal}};

// Drops the movement on a locked axis before any length is measured, so sideways drift on a
// vertical stick adds no deflection.
Vec2 OnAxes(Vec2 offset, JoystickAxes axes) {
  switch (axes) {
    case JoystickAxes::Horizontal:
      return {offset.x, 0.0f};
    case JoystickAxes::Vertical:
      return {0.0f, offset.y};
    case JoystickAxes::Both:
      break;
  }
  return offset;
}

// A ring of no size, or of a size that is not a number, reads every deflection as 0.
float UsableRadius(float radius) {
  return std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
}

// Expects a unit direction; ValueFor has already returned for a zero offset and multiplies the
// strength back in afterwards.
Vec2 Snapped(Vec2 direction, JoystickSnap snap) {
  switch (snap) {
    case JoystickSnap::None:
      return direction;
    case JoystickSnap::FourWays:
      // An exact diagonal goes to the horizontal.
      if (std::abs(direction.x) >= std::abs(direction.y)) {
        return {direction.x < 0.0f ? -1.0f : 1.0f, 0.0f};
      }
      return {0.0f, direction.y < 0.0f ? -1.0f : 1.0f};
    case JoystickSnap::EightWays: {
      // Counts eighths of a turn from +x, between -4 and 4. Straight down gives -2, and (-2 + 8) %
      // 8 picks entry 6, which is (0, -1). Adding 8 keeps the index from going negative.
      const float turns = std::atan2(direction.y, direction.x) / (std::numbers::pi_v<float> / 4);
      const auto sector = static_cast<int>(std::lround(turns));
      return kEightWays[static_cast<std::size_t>((sector + 8) % 8)];
    }
  }
  return direction;
}

// An object counts as within itself, so a hit on the touch area's own image passes too.
bool IsWithin(const SceneObject& object, const SceneObject& root) {
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    if (at == &root) {
      return true;
    }
  }
  return false;
}

SceneObject& AddCircle(SceneObject& parent, const char* name, const RectLayout& layout,
                       const char* sprite, Color color) {
  SceneObject& object = parent.GetWorld().CreateObject(name, &parent);
  object.AddComponent<ScreenRect>(layout);
  auto& image = object.AddComponent<UiImage>(sprite);
  image.color = color;
  image.raycastTarget = false;  // the touch area catches the presses
  return object;
}

}  // namespace

VirtualJoystick& VirtualJoystick::AddTo(SceneObject& area, JoystickSettings settings) {
  if (area.FindComponent<ScreenRect>() == nullptr) {
    area.AddComponent<ScreenRect>(
        RectLayout{.anchorMin = Vec2(0.0f), .anchorMax = Vec2(1.0f), .sizeDelta = Vec2(0.0f)});
  }
  if (area.FindComponent<UiElement>() == nullptr) {
    // See-through, but a ray-cast target: a press on the area is the stick's, not the scene's.
    area.AddComponent<UiImage>("joystick area").color = Color{1.0f, 1.0f, 1.0f, 0.0f};
  }
  const float radius = UsableRadius(settings.radius);
  // Both anchors sit on the same point, so sizeDelta is the full size: a radius of 120 gives a
  // ring 240 across and a knob 120 across.
  SceneObject& ring = AddCircle(area, "Ring",
                                {.anchorMin = settings.restPoint,
                                 .anchorMax = settings.restPoint,
                                 .sizeDelta = Vec2(2.0f * radius)},
                                "joystick ring circle", Color{0.1f, 0.12f, 0.2f, 0.3f});
  SceneObject& knob = AddCircle(ring, "Knob", {.sizeDelta = Vec2(radius)}, "joystick knob circle",
                                Color{1.0f, 1.0f, 1.0f, 0.9f});
  auto& joystick = area.AddComponent<VirtualJoystick>(settings);
  joystick.ring = ring;
  joystick.knob = knob;
  return joystick;
}

// With a radius of 120 and a dead zone of 0.15, an offset of (69, 0) is a deflection of 0.575, and
// (0.575 - 0.15) / 0.85 gives (0.5, 0).
Vec2 VirtualJoystick::ValueFor(Vec2 offset, const JoystickSettings& settings) {
  const Vec2 limited = OnAxes(offset, settings.axes);
  const float radius = UsableRadius(settings.radius);
  const float length = glm::length(limited);
  // The negated comparisons also catch NaN, which would pass a plain "<= 0" test.
  if (!(radius > 0.0f) || !(length > 0.0f) || !std::isfinite(length)) {
    return Vec2(0.0f);
  }
  // The upper limit of 0.99 keeps the divisor 1 - deadZone above zero.
  const float deadZone =
      std::isnan(settings.deadZone) ? 0.0f : std::clamp(settings.deadZone, 0.0f, 0.99f);
  const float deflection = std::min(length / radius, 1.0f);
  if (deflection <= deadZone) {
    return Vec2(0.0f);
  }
  const float strength = (deflection - deadZone) / (1.0f - deadZone);
  return Snapped(limited / length, settings.snap) * strength;
}

Vec2 VirtualJoystick::CentreOnScreen() const {
  if (const SceneObject* shown = ring.Get()) {
    return Vec2(shown->transform.Position());
  }
  return AreaOnScreen().Center();
}

void VirtualJoystick::OnFrame() {
  const InputSystem* input = GetWorld().FindService<InputSystem>();
  if (input == nullptr) {
    return;
  }
  if (!IsHeld()) {
    for (const Finger& finger : input->Fingers()) {
      // A tap that starts and ends within one frame does not take the stick. The test uses the
      // point where the touch began, not where the finger has moved since.
      if (finger.wentDown && !finger.wentUp && TakesPressAt(finger.startScreenPosition)) {
        finger_ = finger.index;
        // Saved before PlaceCentre moves the ring, because Release puts it back here.
        if (const SceneObject* shown = ring.Get()) {
          ringRest_ = shown->transform.LocalPosition();
        }
        if (settings.mode == JoystickMode::Fixed) {
          centre_ = CentreOnScreen();
        } else {
          centre_ = finger.startScreenPosition;
          PlaceCentre(centre_);
        }
        break;
      }
    }
  }
  if (!IsHeld()) {
    return;
  }
  // Also runs in the frame the finger was taken, so the first value is not a frame late.
  const Finger* held = input->FindFinger(finger_);
  if (held == nullptr) {
    Release();
    return;
  }
  // Followed before the release check, so the finger's last position is still reported ahead of
  // the return to zero.
  Follow(held->screenPosition);
  if (held->wentUp) {
    Release();
  }
}

void VirtualJoystick::OnEnable() {
  finger_ = -1;
}

void VirtualJoystick::OnDisable() {
  if (IsHeld()) {
    Release();
  }
}

UiRect VirtualJoystick::AreaOnScreen() const {
  const ScreenRect* rect = Owner().FindComponent<ScreenRect>();
  if (rect == nullptr) {
    return {};
  }
  const auto corners = rect->WorldCorners();
  // Taking the minimum and maximum of two opposite corners keeps min below max even for a mirrored
  // rectangle, which Contains relies on.
  return {glm::min(Vec2(corners[0]), Vec2(corners[2])),
          glm::max(Vec2(corners[0]), Vec2(corners[2]))};
}

float VirtualJoystick::PixelsPerUnit() const {
  const UiCanvas* canvas = Owner().FindComponentInAncestors<UiCanvas>();
  return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
}

bool VirtualJoystick::TakesPressAt(Vec2 point) const {
  if (!AreaOnScreen().Contains(point)) {
    return false;
  }
  const UiSystem* ui = GetWorld().FindService<UiSystem>();
  const UiElement* top = ui != nullptr ? ui->TopmostAt(point) : nullptr;
  // Bare screen is accepted, as are the area and its children; an element from elsewhere on top
  // refuses the press.
  return top == nullptr || IsWithin(top->Owner(), Owner());
}

void VirtualJoystick::Follow(Vec2 fingerPoint) {
  const float pixels = PixelsPerUnit();
  const float radius = UsableRadius(settings.radius);
  Vec2 offset = OnAxes((fingerPoint - centre_) / pixels, settings.axes);
  const float length = glm::length(offset);
  if (length > radius && std::isfinite(length)) {
    const Vec2 rim = offset * (radius / length);
    if (settings.mode == JoystickMode::Dynamic) {
      // In canvas units, a finger 150 from the centre with a radius of 120 drags the centre 30
      // towards it, or 60 pixels at a scale of 2. The finger then sits exactly on the rim.
      centre_ += (offset - rim) * pixels;
      PlaceCentre(centre_);
    }
    offset = rim;
  }
  PlaceKnob(offset);
  SetValue(ValueFor(offset, settings));
}

void VirtualJoystick::PlaceCentre(Vec2 screenPoint) {
  if (SceneObject* shown = ring.Get()) {
    // The depth is kept, since the stick moves just in the screen plane.
    const float depth = shown->transform.Position().z;
    shown->transform.SetPosition({screenPoint.x, screenPoint.y, depth});
  }
}

void VirtualJoystick::PlaceKnob(Vec2 offset) {
  if (SceneObject* shown = knob.Get()) {
    const float depth = shown->transform.LocalPosition().z;
    shown->transform.SetLocalPosition({offset.x, offset.y, depth});
  }
}

void VirtualJoystick::SetValue(Vec2 value) {
  if (value == value_) {
    return;
  }
  // Stored before the signal, so a listener that reads Value() gets the new one.
  value_ = value;
  onValueChanged.Invoke(value);
}

void VirtualJoystick::Release() {
  // Cleared first, so listeners called below find the stick free. onReleased comes last, after the
  // value is back at zero, and is raised even if the value was zero already.
  finger_ = -1;
  if (SceneObject* shown = ring.Get()) {
    shown->transform.SetLocalPosition(ringRest_);
  }
  PlaceKnob(Vec2(0.0f));
  SetValue(Vec2(0.0f));
  onReleased.Invoke();
}

}  // namespace platform

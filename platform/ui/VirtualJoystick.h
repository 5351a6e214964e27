#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/ui/UiRect.h"

namespace platform {

// Where the ring sits when a finger takes the stick.
enum class JoystickMode : std::uint8_t {
  Fixed,     // stays at its resting place; the value is measured from there
  Floating,  // jumps to where the touch begins and stays there until the finger lifts
  Dynamic,   // jumps to where the touch begins and is dragged along past its radius
};

// Which axes the value moves on; the other one stays 0.
enum class JoystickAxes : std::uint8_t { Both, Horizontal, Vertical };

// Directions the value is turned to, keeping its length.
enum class JoystickSnap : std::uint8_t { None, FourWays, EightWays };

struct JoystickSettings {
  JoystickMode mode = JoystickMode::Fixed;
  JoystickAxes axes = JoystickAxes::Both;
  JoystickSnap snap = JoystickSnap::None;
  // How far the knob travels from the ring's centre for a full value, in canvas units.
  float radius = 120.0f;
  // Share of the radius (0..1) near the centre that reads as 0; beyond it the value grows
  // from 0 again, so it never jumps.
  float deadZone = 0.15f;
  // Where the ring rests in the touch area, as fractions of the area (0,0 lower left).
  Vec2 restPoint{0.5f};
};

// An on-screen stick on a screen canvas. Its object's rectangle is the touch area: a finger
// that goes down inside it (and not on another element drawn above it) takes the stick until
// it lifts; further fingers are ignored meanwhile. The value is -1..1 per axis, (0, 0) while no
// finger holds it. It reads the input system's fingers in its per-frame step, so the value is
// this frame's from the per-frame steps that run after it and from the late steps on.
//
// The ring and the knob are child objects that the joystick places (AddTo builds them as
// images); it never draws anything itself.
class VirtualJoystick : public Component {
 public:
  explicit VirtualJoystick(JoystickSettings initialSettings = {}) : settings(initialSettings) {}

  // Builds the touch area's see-through image, the ring and the knob on `area` (which needs a
  // ScreenRect under a screen canvas) and adds the joystick.
  static VirtualJoystick& AddTo(SceneObject& area, JoystickSettings settings = {});

  JoystickSettings settings;
  Ref<SceneObject> ring;  // centred on the stick's centre; sized by whoever builds it
  Ref<SceneObject> knob;  // a child of the ring, placed at the stick's deflection

  // Raised with the new value whenever it changes, a release back to (0, 0) included.
  Signal<Vec2> onValueChanged;
  // Raised when the finger holding the stick lifts (or the stick stops running while held).
  Event onReleased;

  Vec2 Value() const { return value_; }
  bool IsHeld() const { return finger_ >= 0; }
  // The ring's centre in screen pixels.
  Vec2 CentreOnScreen() const;

  // The value for a deflection of `offset` (canvas units from the centre) under `settings`:
  // limited to the axes, to the radius, through the dead zone, then snapped.
  static Vec2 ValueFor(Vec2 offset, const JoystickSettings& settings);

  void OnFrame() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  UiRect AreaOnScreen() const;
  float PixelsPerUnit() const;
  bool TakesPressAt(Vec2 point) const;
  void Follow(Vec2 fingerPoint);
  void PlaceCentre(Vec2 screenPoint);
  void PlaceKnob(Vec2 offset);
  void SetValue(Vec2 value);
  void Release();

  int finger_ = -1;      // index of the finger holding it; -1 when free
  Vec2 centre_{0.0f};    // screen pixels, while held
  Vec3 ringRest_{0.0f};  // the ring's local position before a finger took it
  Vec2 value_{0.0f};
};

}  // namespace platform

/*
 * Drives an on-screen joystick with scripted fingers and checks its value, the places of its ring
 * and knob, and the events it raises. Finger actions are queued on the script and take effect at
 * the next world step, so a press and the drag that follows it are put in separate frames. One
 * table runs whole press, drag and release gestures over modes, axes and snaps; single tests cover
 * event counts, competing fingers, deactivation and screen scale. A last table feeds edge values
 * straight to the value formula, with no world at all.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/VirtualJoystick.h"

namespace platform {
namespace {

// The touch area spans (100, 100) to (700, 700) on a screen of one pixel per canvas unit; the
// ring rests at its centre, (400, 400).
constexpr Vec2 kRest{400.0f, 400.0f};
// Wide enough for the expected values in the tables, which are rounded to about six decimals.
constexpr float kTolerance = 1e-4f;

// With radius 100 and dead zone 0.1, the first 10 units of travel read as zero and the rest is
// stretched over 0 to 1: a distance d gives (d / 100 - 0.1) / 0.9, held at 1 past the rim.
JoystickSettings Settings(JoystickMode mode, JoystickAxes axes, JoystickSnap snap) {
  return {.mode = mode, .axes = axes, .snap = snap, .radius = 100.0f, .deadZone = 0.1f};
}

// Keeps what the stick reports in a shared record. Members of this class are destroyed before the
// base's world, so listeners that reached the record through the fixture would touch dead members
// when teardown releases a held stick; they hold their own pointer to it instead.
class VirtualJoystickTest : public UiFixture {
 protected:
  VirtualJoystick& Build(const JoystickSettings& settings) {
    SceneObject& area =
        Element("Stick", canvasObject, AtLowerLeft({100.0f, 100.0f}, {600.0f, 600.0f}));
    VirtualJoystick& stick = VirtualJoystick::AddTo(area, settings);
    // The record outlives the world, whose teardown lets go of a stick still held.
    stick.onValueChanged.Add([record = record](Vec2 value) { record->values.push_back(value); });
    stick.onReleased.Add([record = record] { ++record->releases; });
    return stick;
  }

  // A UI element's world position is its pixel on the screen, so it compares directly with finger
  // positions.
  static Vec2 KnobOnScreen(const VirtualJoystick& stick) {
    return Vec2(stick.knob.Get()->transform.Position());
  }

  struct Record {
    std::vector<Vec2> values;
    int releases = 0;
  };
  std::shared_ptr<Record> record = std::make_shared<Record>();
  // Shorthands into the record; they must be declared after it, as they bind to it during
  // construction.
  std::vector<Vec2>& values = record->values;
  int& releases = record->releases;
};

// Compares the two coordinates separately, so a failure shows which one is off, and what names the
// quantity.
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// One gesture: press, drag, centre and knob are screen pixels, while value is the stick's output,
// from -1 to 1 on each axis.
struct DragCase {
  std::string name;
  JoystickSettings settings;
  Vec2 press;
  Vec2 drag;
  Vec2 value;
  Vec2 centre;  // the ring's centre while the finger is on the stick
  Vec2 knob;    // the knob on the screen
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const DragCase& test, std::ostream* out) {
  *out << test.name;
}

class JoystickDragTest : public VirtualJoystickTest,
                         public ::testing::WithParamInterface<DragCase> {};

// The press gets a frame of its own, because a floating or dynamic ring takes its centre from
// where the finger lands, not from where it is dragged to.
TEST_P(JoystickDragTest, GivesTheValueAndPlacesTheRingThenLetsGo) {
  const DragCase& test = GetParam();
  VirtualJoystick& stick = Build(test.settings);
  script->PressFinger(1, test.press);
  world.Step();
  EXPECT_TRUE(stick.IsHeld());
  script->MoveFinger(1, test.drag);
  world.Step();
  // Read while the finger is still down, as letting go resets all three.
  ExpectNear(stick.Value(), test.value, "value");
  ExpectNear(stick.CentreOnScreen(), test.centre, "centre");
  ExpectNear(KnobOnScreen(stick), test.knob, "knob");

  // The release must zero the value and bring ring and knob back to rest, wherever the mode had
  // moved them.
  script->LiftFinger(1, test.drag);
  world.Step();
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Value(), Vec2(0.0f));
  ExpectNear(stick.CentreOnScreen(), kRest, "centre after the release");
  ExpectNear(KnobOnScreen(stick), kRest, "knob after the release");
  EXPECT_EQ(releases, 1);
  // The last change heard, if any, is back to the centre.
  EXPECT_TRUE(values.empty() || values.back() == Vec2(0.0f));
}

using enum JoystickMode;
using enum JoystickAxes;
using enum JoystickSnap;

INSTANTIATE_TEST_SUITE_P(
    ModesAxesAndSnaps, JoystickDragTest,
    ::testing::Values(
        // Half the radius is 0.5 of the travel, 0.4 / 0.9 past the dead zone.
        DragCase{"FixedHalfWay",
                 Settings(Fixed, Both, None),
                 kRest,
                 {450.0f, 400.0f},
                 {0.444444f, 0.0f},
                 kRest,
                 {450.0f, 400.0f}},
        // A fixed ring stays put: a press away from it is already a full deflection.
        DragCase{"FixedPressedAwayFromTheRing",
                 Settings(Fixed, Both, None),
                 {200.0f, 400.0f},
                 {200.0f, 400.0f},
                 {-1.0f, 0.0f},
                 kRest,
                 {300.0f, 400.0f}},
        DragCase{"FloatingAtTheRim",
                 Settings(Floating, Both, None),
                 {200.0f, 300.0f},
                 {260.0f, 380.0f},
                 {0.6f, 0.8f},
                 {200.0f, 300.0f},
                 {260.0f, 380.0f}},
        DragCase{"FloatingPastTheRimStays",
                 Settings(Floating, Both, None),
                 {200.0f, 300.0f},
                 {500.0f, 300.0f},
                 {1.0f, 0.0f},
                 {200.0f, 300.0f},
                 {300.0f, 300.0f}},
        DragCase{"DynamicPastTheRimFollows",
                 Settings(Dynamic, Both, None),
                 {200.0f, 300.0f},
                 {500.0f, 300.0f},
                 {1.0f, 0.0f},
                 {400.0f, 300.0f},
                 {500.0f, 300.0f}},
        DragCase{"DynamicHorizontalFollowsAlongItsAxis",
                 Settings(Dynamic, Horizontal, None),
                 {300.0f, 300.0f},
                 {500.0f, 400.0f},
                 {1.0f, 0.0f},
                 {400.0f, 300.0f},
                 {500.0f, 300.0f}},
        DragCase{"HorizontalOnly",
                 Settings(Floating, Horizontal, None),
                 {300.0f, 300.0f},
                 {330.0f, 400.0f},
                 {0.222222f, 0.0f},
                 {300.0f, 300.0f},
                 {330.0f, 300.0f}},
        DragCase{"VerticalOnly",
                 Settings(Floating, Vertical, None),
                 {300.0f, 300.0f},
                 {330.0f, 400.0f},
                 {0.0f, 1.0f},
                 {300.0f, 300.0f},
                 {300.0f, 400.0f}},
        DragCase{"InsideTheDeadZone",
                 Settings(Floating, Both, None),
                 {300.0f, 300.0f},
                 {305.0f, 305.0f},
                 {0.0f, 0.0f},
                 {300.0f, 300.0f},
                 {305.0f, 305.0f}},
        // sqrt(80² + 30²) = 85.44: strength (0.8544 - 0.1) / 0.9.
        DragCase{"SnappedToFourWays",
                 Settings(Floating, Both, FourWays),
                 {300.0f, 300.0f},
                 {380.0f, 330.0f},
                 {0.838222f, 0.0f},
                 {300.0f, 300.0f},
                 {380.0f, 330.0f}},
        DragCase{"SnappedToFourWaysUpward",
                 Settings(Floating, Both, FourWays),
                 {300.0f, 300.0f},
                 {270.0f, 380.0f},
                 {0.0f, 0.838222f},
                 {300.0f, 300.0f},
                 {270.0f, 380.0f}},
        // sqrt(60² + 50²) = 78.10 at 39.8°: the diagonal, strength (0.7810 - 0.1) / 0.9.
        DragCase{"SnappedToEightWays",
                 Settings(Floating, Both, EightWays),
                 {300.0f, 300.0f},
                 {360.0f, 350.0f},
                 {0.535067f, 0.535067f},
                 {300.0f, 300.0f},
                 {360.0f, 350.0f}},
        DragCase{"SnappedToEightWaysStraightDown",
                 Settings(Floating, Both, EightWays),
                 {300.0f, 300.0f},
                 {310.0f, 200.0f},
                 {0.0f, -1.0f},
                 {300.0f, 300.0f},
                 {309.950372f, 200.496281f}}),
    [](const ::testing::TestParamInfo<DragCase>& test) { return test.param.name; });

TEST_F(VirtualJoystickTest, RaisesAChangeOnlyWhenTheValueChanges) {
  VirtualJoystick& stick = Build(Settings(Floating, Both, None));
  script->PressFinger(1, {300.0f, 300.0f});
  world.Step();
  // 3 units are 0.03 of the radius, so the value stays zero and no event is due.
  script->MoveFinger(1, {303.0f, 300.0f});  // still in the dead zone
  world.Step();
  EXPECT_TRUE(values.empty());
  script->MoveFinger(1, {400.0f, 300.0f});
  world.Step(3);                            // the finger rests: no further change
  // 200 units from the centre clamp to the same (1, 0) as 100 units did.
  script->MoveFinger(1, {500.0f, 300.0f});  // past the rim: still a full value
  world.Step();
  // Four moves and rests, one event: the step from zero to full deflection.
  EXPECT_EQ(values, std::vector<Vec2>({{1.0f, 0.0f}}));
  EXPECT_EQ(releases, 0);
  EXPECT_TRUE(stick.IsHeld());
}

TEST_F(VirtualJoystickTest, TakesOnlyPressesOnItsOwnAreaAndOneFingerAtATime) {
  VirtualJoystick& stick = Build(Settings(Floating, Both, None));
  // Covers the area's upper right corner, (600, 600) to (700, 700), and is created after the stick
  // so that it lies on top.
  SceneObject& above =
      Panel("Pause", canvasObject, AtLowerLeft({600.0f, 600.0f}, {100.0f, 100.0f}));
  above.AddComponent<Button>();

  // Both presses fall in one frame, and neither may take hold of the stick.
  script->PressFinger(1, {800.0f, 300.0f});  // outside the area
  script->PressFinger(2, {650.0f, 650.0f});  // on the button drawn over the area
  world.Step();
  EXPECT_FALSE(stick.IsHeld());

  script->PressFinger(3, {300.0f, 300.0f});
  world.Step();
  script->PressFinger(4, {200.0f, 200.0f});  // a second finger on the area while one holds it
  script->MoveFinger(3, {300.0f, 400.0f});
  world.Step();
  // Finger 3 went 100 units up from its own press, so the value is full. Had finger 4 taken over,
  // the centre would be at (200, 200).
  EXPECT_EQ(stick.Value(), Vec2(0.0f, 1.0f));
  ExpectNear(stick.CentreOnScreen(), {300.0f, 300.0f}, "centre");

  // Lifting a finger that does not hold the stick is no release.
  script->LiftFinger(4, {200.0f, 200.0f});
  world.Step();
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_EQ(releases, 0);
}

TEST_F(VirtualJoystickTest, LetsGoWhenItStopsRunningWhileHeld) {
  VirtualJoystick& stick = Build(Settings(Dynamic, Both, None));
  script->PressFinger(1, {300.0f, 300.0f});
  world.Step();
  // 300 units of travel drag the dynamic ring 200 units to the right, so its return to rest below
  // is a real change.
  script->MoveFinger(1, {600.0f, 300.0f});
  world.Step();
  // No world step follows: the stick has to let go, zero its value and raise the release within
  // this call.
  stick.Owner().SetActive(false);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(stick.Value(), Vec2(0.0f));
  EXPECT_EQ(releases, 1);
  stick.Owner().SetActive(true);
  ExpectNear(stick.CentreOnScreen(), kRest, "the ring back at rest");
}

TEST_F(VirtualJoystickTest, WorksInCanvasUnitsOnAScaledScreen) {
  VirtualJoystick& stick = Build(Settings(Floating, Both, None));
  // The area now covers pixels 50 to 350 on both axes, so the press at (100, 100) still lands
  // inside it.
  ui.SetScreenSize({540.0f, 960.0f});  // half a pixel per canvas unit
  script->PressFinger(1, {100.0f, 100.0f});
  world.Step();
  script->MoveFinger(1, {150.0f, 100.0f});  // 100 canvas units: the whole radius
  world.Step();
  EXPECT_EQ(stick.Value(), Vec2(1.0f, 0.0f));
}

// Offset and radius share one unit, and the dead zone is a fraction of the radius.
struct ValueCase {
  std::string name;
  Vec2 offset;
  float radius;
  float deadZone;
  Vec2 value;
};

void PrintTo(const ValueCase& test, std::ostream* out) {
  *out << test.name;
}

// Needs no fixture, as ValueFor is static and works from its arguments alone.
class JoystickValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(JoystickValueTest, StaysWithinRangeForAnySettings) {
  const ValueCase& test = GetParam();
  JoystickSettings settings{.radius = test.radius, .deadZone = test.deadZone};
  const Vec2 value = VirtualJoystick::ValueFor(test.offset, settings);
  // Also catches a result that is not a number, since a comparison with NaN fails.
  EXPECT_NEAR(value.x, test.value.x, kTolerance);
  EXPECT_NEAR(value.y, test.value.y, kTolerance);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A radius or offset that cannot be used gives zero. A dead zone that is negative or not a number
// counts as none, so 50 of 100 reads 0.5. A dead zone of 2 is cut to 0.99, and the rim gives (1 -
// 0.99) / 0.01 = 1. At the centre there is no direction to scale, and the result must still be
// zero rather than NaN.
INSTANTIATE_TEST_SUITE_P(
    Edges, JoystickValueTest,
    ::testing::Values(ValueCase{"NoRadius", {50.0f, 0.0f}, 0.0f, 0.1f, {0.0f, 0.0f}},
                      ValueCase{"RadiusNotANumber", {50.0f, 0.0f}, kNaN, 0.1f, {0.0f, 0.0f}},
                      ValueCase{"OffsetNotANumber", {kNaN, 0.0f}, 100.0f, 0.1f, {0.0f, 0.0f}},
                      ValueCase{"OffsetInfinite", {kInfinity, 0.0f}, 100.0f, 0.1f, {0.0f, 0.0f}},
                      ValueCase{"DeadZoneNotANumber", {50.0f, 0.0f}, 100.0f, kNaN, {0.5f, 0.0f}},
                      ValueCase{"NegativeDeadZone", {50.0f, 0.0f}, 100.0f, -1.0f, {0.5f, 0.0f}},
                      // At most 0.99 of the radius is dead, so the rim still reads 1.
                      ValueCase{"DeadZoneOverTheWhole", {100.0f, 0.0f}, 100.0f, 2.0f, {1.0f, 0.0f}},
                      ValueCase{"AtTheCentre", {0.0f, 0.0f}, 100.0f, 0.0f, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<ValueCase>& test) { return test.param.name; });

}  // namespace
}  // namespace platform

/*
 * Checks that a finished tween leaves its value exactly on the end value, bit of rounding
 * included, for each pairing of a channel (what is moved) with a way (how the tween ends). Each
 * pairing uses two objects: one is tweened, the other is set straight to the expected end, and
 * both are read through the same getter and compared without tolerance. Comparing two reads
 * cancels whatever the transform or a conversion does to a value on its way in and out. The
 * channel table's numbers are chosen so that a plain blend would miss, which the test asserts
 * before using them.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/tween/TweenEngine.h"
#include "tests/platform/tween/TweenFixture.h"

namespace platform {
namespace {

// Values that only getters and setters reach.
class Meter : public Component {
 public:
  float level = 0.0f;
  Vec2 spot{0.0f};
  Vec3 aim{0.0f};
  Color tint = Color::White();
};

// The object must already carry a Meter, since the result is dereferenced unchecked. The test adds
// one to both objects before a channel touches them.
Meter& MeterOf(SceneObject& object) {
  return *object.FindComponent<Meter>();
}

// One value a tween can move: how to set it as the tween would, read it back, and start a tween
// of it toward `to`.
struct Channel {
  const char* name;
  // Parts a channel does not use stay 0. The rotation channel keeps a quaternion here as x, y, z,
  // w; the full-turn channel keeps Euler angles.
  Vec4 from;
  Vec4 to;
  // The blend at 1, from + (to - from) * 1, rounds away from `to` for these values: a tween that
  // ends on that blend misses its end value.
  bool blends;
  // Used for the starting value of both objects and for the expected end of the placed one.
  void (*set)(SceneObject&, Vec4);
  // The result need not have the form of from and to: the full-turn channel is set from angles but
  // read as a quaternion. So the test compares two reads and never a read with `to`.
  Vec4 (*get)(SceneObject&);
  TweenHandle (*start)(TweenEngine&, SceneObject&, Vec4, TweenDef);
};

// Every digit a float holds, so a miss by one rounding shows.
std::string Digits(Vec4 v) {
  // With six digits, 0.149999976 and 0.150000006 would both print as 0.15 and the failure would
  // look like a match.
  return fmt::format("({:.9g}, {:.9g}, {:.9g}, {:.9g})", v.x, v.y, v.z, v.w);
}

// Puts w last, while ToQuat hands it over first, as Quat's constructor takes it. The two must stay
// inverse, or the rotation channel would start and end on other rotations than the table gives.
Vec4 FromQuat(Quat q) {
  return {q.x, q.y, q.z, q.w};
}

Quat ToQuat(Vec4 v) {
  return {v.w, v.x, v.y, v.z};
}

// Each entry sets, reads and tweens the same value. The numbers marked as blending matter:
// replacing them with rounder ones can make the blend exact, and the assertion in the test then
// fails.
const Channel kChannels[] = {
    {"local axis",
     {-2.0f, 0, 0, 0},
     {-0.46f, 0, 0, 0},
     true,
     [](SceneObject& o, Vec4 v) {
       o.transform.SetLocalPosition({v.x, 0.0f, 0.0f});
     },
     [](SceneObject& o) { return Vec4(o.transform.LocalPosition().x, 0.0f, 0.0f, 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       return t.MoveLocalAxis(o, Axis::X, v.x, std::move(d));
     }},
    {"world axis",
     {0, 0.9f, 0, 0},
     {0, 0.1f, 0, 0},
     true,
     [](SceneObject& o, Vec4 v) {
       o.transform.SetPosition({0.0f, v.y, 0.0f});
     },
     [](SceneObject& o) { return Vec4(0.0f, o.transform.Position().y, 0.0f, 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       return t.MoveAxis(o, Axis::Y, v.y, std::move(d));
     }},
    {"world position",
     {-2.0f, 0.7f, 3.3f, 0},
     {-0.46f, 0.15f, 1.1f, 0},
     true,
     [](SceneObject& o, Vec4 v) { o.transform.SetPosition(Vec3(v)); },
     [](SceneObject& o) { return Vec4(o.transform.Position(), 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       return t.Move(o, Vec3(v), std::move(d));
     }},
    {"local position",
     {5.0f, 0.2f, 1.0f, 0},
     {0.15f, 0.46f, 0.15f, 0},
     true,
     [](SceneObject& o, Vec4 v) { o.transform.SetLocalPosition(Vec3(v)); },
     [](SceneObject& o) { return Vec4(o.transform.LocalPosition(), 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       return t.MoveLocal(o, Vec3(v), std::move(d));
     }},
    {"scale",
     {1.0f, 0.9f, 0.7f, 0},
     {0.15f, 0.1f, 0.15f, 0},
     true,
     [](SceneObject& o, Vec4 v) { o.transform.SetLocalScale(Vec3(v)); },
     [](SceneObject& o) { return Vec4(o.transform.LocalScale(), 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       return t.Scale(o, Vec3(v), std::move(d));
     }},
    {"jump",
     {-2.0f, 0.0f, 3.3f, 0},
     {-0.46f, 0.0f, 1.1f, 0},
     true,
     [](SceneObject& o, Vec4 v) { o.transform.SetLocalPosition(Vec3(v)); },
     [](SceneObject& o) { return Vec4(o.transform.LocalPosition(), 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       // Start and end have the same height, y = 0, so the arc of 0.5 must have come down to
       // exactly 0 at the end, with no remainder of the curve left in y.
       return t.JumpLocal(o, {.end = Vec3(v), .height = 0.5f}, std::move(d));
     }},
    {"rotation", FromQuat(AngleAxis(10.0f, kUp)), FromQuat(AngleAxis(137.0f, {0.6f, 0.0f, 0.8f})),
     false, [](SceneObject& o, Vec4 v) { o.transform.SetLocalRotation(ToQuat(v)); },
     [](SceneObject& o) { return FromQuat(o.transform.LocalRotation()); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       // Marked as not blending, since the sum from + (to - from) is not how one rotation turns
       // into another; the check on the table's numbers is skipped.
       return t.RotateLocal(o, ToQuat(v), std::move(d));
     }},
    {"rotation through every angle",
     {0.0f, -2.0f, 0.0f, 0},
     {0.0f, -0.46f, 0.7f, 0},
     false,
     [](SceneObject& o, Vec4 v) { o.transform.SetLocalEuler(Vec3(v)); },
     [](SceneObject& o) { return FromQuat(o.transform.LocalRotation()); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       // The end is given as angles, so the tween must land on the very quaternion that
       // SetLocalEuler makes from them.
       return t.RotateLocal(o, Vec3(v), RotationPath::FullTurn, std::move(d));
     }},
    {"float",
     {1.0f, 0, 0, 0},
     {0.15f, 0, 0, 0},
     true,
     [](SceneObject& o, Vec4 v) { MeterOf(o).level = v.x; },
     [](SceneObject& o) { return Vec4(MeterOf(o).level, 0.0f, 0.0f, 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       // The getter and setter hold the Meter by reference, so it must outlive the tween. The test
       // destroys the objects after checking that no tween is active.
       Meter& m = MeterOf(o);
       return t.AnimateFloat(
           m, [&m] { return m.level; }, [&m](float x) { m.level = x; }, v.x, std::move(d));
     }},
    {"pair",
     {0.9f, -2.0f, 0, 0},
     {0.15f, -0.46f, 0, 0},
     true,
     [](SceneObject& o, Vec4 v) { MeterOf(o).spot = Vec2(v); },
     [](SceneObject& o) { return Vec4(MeterOf(o).spot, 0.0f, 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       Meter& m = MeterOf(o);
       return t.AnimateVec2(
           m, [&m] { return m.spot; }, [&m](Vec2 x) { m.spot = x; }, Vec2(v), std::move(d));
     }},
    {"vector",
     {3.3f, 0.2f, 0.9f, 0},
     {1.1f, 0.46f, 0.1f, 0},
     true,
     [](SceneObject& o, Vec4 v) { MeterOf(o).aim = Vec3(v); },
     [](SceneObject& o) { return Vec4(MeterOf(o).aim, 0.0f); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       Meter& m = MeterOf(o);
       return t.AnimateVec3(
           m, [&m] { return m.aim; }, [&m](Vec3 x) { m.aim = x; }, Vec3(v), std::move(d));
     }},
    {"colour",
     {1.0f, 0.9f, 0.2f, 0.7f},
     {0.15f, 0.1f, 0.46f, 0.15f},
     true,
     [](SceneObject& o, Vec4 v) { MeterOf(o).tint = Color::FromVec4(v); },
     [](SceneObject& o) { return MeterOf(o).tint.ToVec4(); },
     [](TweenEngine& t, SceneObject& o, Vec4 v, TweenDef d) {
       // All four components change here, so a tween that left the last one on its blended value
       // would show.
       Meter& m = MeterOf(o);
       return t.AnimateColor(
           m, [&m] { return m.tint; }, [&m](Color c) { m.tint = c; }, Color::FromVec4(v),
           std::move(d));
     }},
};

// How a tween comes to its end.
enum class Ending { Runs, CompletingKill, InSequence };

struct Way {
  const char* name;
  // A function rather than a value, because a TweenDef can only be moved: each start uses one up.
  TweenDef (*def)();
  Ending ending;
  bool comesBack;  // an even number of back-and-forth legs ends where it started
};

// Durations are picked to finish within the two seconds the test steps. The longest is three legs
// of 0.5 s, 1.5 s in all; the sequence takes 0.5 + 0.75 = 1.25 s.
const Way kWays[] = {
    {"one leg", [] { return TweenDef{.duration = 1.0f, .ease = Ease::Linear}; }, Ending::Runs,
     false},
    {"an overshooting ease", [] { return TweenDef{.duration = 1.0f, .ease = Ease::OutBack}; },
     Ending::Runs, false},
    {"a speed", [] { return TweenDef{.speed = 1000.0f}; }, Ending::Runs, false},
    {"three legs restarting",
     [] { return TweenDef{.duration = 0.5f, .ease = Ease::InSine, .loops = 3}; }, Ending::Runs,
     false},
    {"three legs back and forth",
     [] { return TweenDef{.duration = 0.5f, .loops = 3, .loopMode = LoopMode::BackAndForth}; },
     Ending::Runs, false},
    {"two legs back and forth",
     [] { return TweenDef{.duration = 0.5f, .loops = 2, .loopMode = LoopMode::BackAndForth}; },
     Ending::Runs, true},
    {"a completing kill", [] { return TweenDef{.duration = 1.0f, .ease = Ease::Linear}; },
     Ending::CompletingKill, false},
    {"a sequence leg", [] { return TweenDef{.duration = 0.75f, .ease = Ease::OutQuad}; },
     Ending::InSequence, false},
};

TEST_F(TweenFixture, EveryTweenEndsExactlyOnItsEndValue) {
  for (const Channel& channel : kChannels) {
    if (channel.blends) {
      // Guards the table. For 1.0 to 0.15, the difference rounds to about -0.850000024, and adding
      // 1 gives 0.149999976 instead of 0.150000006. With numbers that blend exactly, a tween
      // ending on its blend would pass unnoticed.
      ASSERT_NE(channel.from + (channel.to - channel.from) * 1.0f, channel.to) << channel.name;
    }
    for (const Way& way : kWays) {
      SCOPED_TRACE(std::string(channel.name) + ", " + way.name);
      SceneObject& moved = world.CreateObject("moved");
      SceneObject& placed = world.CreateObject("placed");  // set to the end value directly
      for (SceneObject* object : {&moved, &placed}) {
        object->AddComponent<Meter>();
        channel.set(*object, channel.from);
      }
      // With two back-and-forth legs the first reaches `to` and the second returns, so the
      // expected end is the start value.
      channel.set(placed, way.comesBack ? channel.from : channel.to);

      const TweenHandle tween = channel.start(tweens, moved, channel.to, way.def());
      if (way.ending == Ending::InSequence) {
        // The leg starts at 0.5 s on the sequence's timeline, so it is the sequence, not the leg
        // alone, that brings it to its end.
        tweens.Sequence().AppendInterval(0.5f).Append(tween);
      }
      if (way.ending == Ending::CompletingKill) {
        // One quarter-second frame into a one-second tween, so the kill finds the value well short
        // of its end and has to put it there itself.
        world.Step();
        tweens.Kill(tween, KillMode::Complete);
      } else {
        world.StepSeconds(2.0f);
      }
      // A tween still running could pass by chance on a value close to its end; it would also
      // outlive the objects destroyed below.
      EXPECT_EQ(tweens.ActiveCount(), 0u);
      const Vec4 ended = channel.get(moved);
      const Vec4 end = channel.get(placed);
      EXPECT_TRUE(ended == end) << Digits(ended) << " is not " << Digits(end);
      world.DestroyNow(moved);
      world.DestroyNow(placed);
    }
  }
}

}  // namespace
}  // namespace platform

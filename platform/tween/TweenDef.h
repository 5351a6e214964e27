#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/InlineFunction.h"

namespace platform {

class Object;

using TweenCallback = InlineFunction<void()>;

inline constexpr int kEndless = -1;

// How a tween plays its second and later legs: from the start again, or back the way it came
// (the ease is mirrored in time, so a back-and-forth sine in-out is one smooth wave).
enum class LoopMode : std::uint8_t { Restart, BackAndForth };

// Rotations by Euler angles: the shortest way to the end orientation, or through every angle
// between the start and end angles (so (0, 360, 0) from rest is one full turn).
enum class RotationPath : std::uint8_t { Shortest, FullTurn };

// Killing a tween stops it where it is, silently, or completes it: it jumps to its end value
// and runs its completion callback.
enum class KillMode : std::uint8_t { Stop, Complete };

// Options of one tween, filled with designated initialisers:
//   tweens.MoveLocalAxis(node, Axis::X, 1.0f,
//                        {.duration = 1.5f, .ease = Ease::InOutSine, .loops = kEndless,
//                         .loopMode = LoopMode::BackAndForth});
// Start values are read when the tween starts (after its delay), not when it is created.
struct TweenDef {
  // Seconds of one leg.
  float duration = 1.0f;
  // Above 0: the tween moves at this many units (degrees for rotations) per second instead;
  // its duration is the distance found at start divided by the speed. Ignored inside a
  // sequence and by punches and shakes.
  float speed = 0.0f;
  // Seconds before the start values are read and the tween begins to move.
  float delay = 0.0f;
  Ease ease = kDefaultEase;
  // Legs to play; kEndless repeats until killed. With BackAndForth, 2 legs go out and back.
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  // The given value is added to the start value (rotations: turned on top of it).
  bool relative = false;
  // Runs from the given value to the value found at start, instead of the other way.
  bool startsAtValue = false;
  // Advances by unscaled frame time, so it keeps moving while the game is paused.
  bool unscaledTime = false;
  // A second object the tween belongs to: it ends quietly when either dies, and
  // KillTweensOf(owner) kills it too. A sequence's only target.
  Object* owner = nullptr;
  // Any number for KillById; 0 is a valid id like any other.
  int id = 0;
  // After every change of the value.
  TweenCallback onUpdate{};
  // Once, when the last leg ends or a kill completes the tween. Not run when it is stopped or
  // its target dies.
  TweenCallback onComplete{};
};

// A punch kicks a value by `amount` and swings back around its start, dying down to end
// exactly where it began.
struct PunchDef {
  Vec3 amount{0.0f};
  // Full swings over the whole punch.
  int vibrato = 10;
  // 0: swings only toward `amount`; 1: swings as far past the start on the other side.
  float elasticity = 1.0f;
};

// A shake jolts a value to `vibrato` points around its start and ends where it began. Each
// axis moves within its own strength.
struct ShakeDef {
  Vec3 strength{1.0f};
  int vibrato = 10;
  // Degrees of freedom of each jolt: 0 alternates strictly from side to side at full strength,
  // 90 alternates with random sizes, 180 is fully random.
  float randomness = 90.0f;
  // The jolts shrink toward the end.
  bool fadeOut = true;
  // The same seed gives the same shake; 0 takes the engine's next seed.
  std::uint32_t seed = 0;
};

// A jump moves to `end` (relative with TweenDef::relative) in `count` hops of `height` along
// world up (local up for a local jump).
struct JumpDef {
  Vec3 end{0.0f};
  float height = 1.0f;
  int count = 1;
};

}  // namespace platform

#pragma once

#include <cstdint>

#include "platform/math/Math.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class Object;

// The value a tween moves.
enum class TweenChannel : std::uint8_t {
  None,  // a sequence moves nothing itself
  Position,
  LocalPosition,
  PositionAxis,
  LocalPositionAxis,
  Rotation,
  LocalRotation,
  LocalScale,
  Accessor,  // any value through a getter and a setter (AnimateFloat and the like)
};

// How a tween moves its value.
enum class TweenMotion : std::uint8_t { Blend, Turn, EulerTurn, Punch, Shake, Jump, Sequence };

// A copy of what a running tween is doing, for tests and tools: it reads the engine and changes
// nothing. Values are four floats whatever the channel: a vector's first components, a colour's
// r, g, b, a, a quaternion's x, y, z, w, Euler degrees for a turn through every angle, the
// amount of a punch or the strength of a shake.
struct TweenView {
  TweenHandle handle;
  TweenChannel channel = TweenChannel::None;
  TweenMotion motion = TweenMotion::Blend;
  // The object moved (or handed to an accessor tween); null for a sequence.
  const Object* target = nullptr;
  // TweenDef::owner; null when none was given.
  const Object* owner = nullptr;
  // The sequence that plays this tween; null when it plays on its own.
  TweenHandle sequence;
  // 0, 1, 2 for x, y, z on an axis channel.
  int axis = 0;
  // Whether it has read its start values (after its delay; a placed tween when its sequence
  // reached it). Before that `end` is the value as given: an offset for a relative tween, the
  // start for one that starts at the value, and `start` is 0.
  bool started = false;
  Vec4 start{0.0f};
  Vec4 end{0.0f};
  // One leg, in seconds. A speed-based tween finds it from the distance when it starts; before,
  // this is the duration it was given, which it will not use. A sequence: its timeline.
  float duration = 0.0f;
  float speed = 0.0f;
  float delay = 0.0f;
  // Seconds into its legs: 0 during the delay; within the current cycle for an endless tween;
  // for a placed tween, its place on its sequence's timeline as last shown.
  float elapsed = 0.0f;
  int loops = 1;  // kEndless for an endless tween
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = kDefaultEase;
  int id = 0;
  bool unscaledTime = false;

  // The end as a rotation, for the rotation channels.
  Quat EndRotation() const {
    return motion == TweenMotion::EulerTurn ? RotationFromEuler(Vec3(end))
                                            : Quat(end.w, end.x, end.y, end.z);
  }
};

}  // namespace platform

#pragma once

#include "platform/tween/TweenHandle.h"

namespace platform {

class TweenEngine;

// Builds a sequence: tweens placed on one timeline that plays as a single tween (with the
// sequence's own delay, loops and callbacks). A tween joins a sequence before its first update,
// stops running on its own and starts when the timeline reaches it, reading its start values
// then, so a second leg starts where the first one ended:
//   TweenHandle punch = tweens.Sequence()
//       .Append(tweens.Scale(node, Vec3(1.1f), {.duration = 0.1f, .ease = Ease::OutSine}))
//       .Append(tweens.Scale(node, Vec3(1.0f), {.duration = 0.1f, .ease = Ease::InSine}));
// A tween's delay moves it later on the timeline. A tween that cannot join (already running,
// endless, itself a sequence, or already in a sequence) is left as it was with a warning.
class TweenSequence {
 public:
  TweenSequence(TweenEngine& engine, TweenHandle handle) : engine_(&engine), handle_(handle) {}

  // At the end of the timeline.
  TweenSequence& Append(TweenHandle tween);
  // At the same time as the tween placed last.
  TweenSequence& Join(TweenHandle tween);
  // At `time` seconds from the start of the timeline.
  TweenSequence& Insert(float time, TweenHandle tween);
  // Lengthens the timeline by a pause.
  TweenSequence& AppendInterval(float seconds);

  TweenHandle Handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }  // NOLINT: a built sequence is its handle

 private:
  TweenEngine* engine_;
  TweenHandle handle_;
};

}  // namespace platform

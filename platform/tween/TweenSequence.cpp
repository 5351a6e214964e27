/*
 * Passes each building step to the engine and returns itself for chaining. The engine's bool
 * result is dropped, so a refused step shows up as a logged warning and the chain continues.
 */
#include "platform/tween/TweenSequence.h"

#include "platform/tween/TweenEngine.h"

namespace platform {

TweenSequence& TweenSequence::Append(TweenHandle tween) {
  engine_->Append(handle_, tween);
  return *this;
}

TweenSequence& TweenSequence::Join(TweenHandle tween) {
  engine_->Join(handle_, tween);
  return *this;
}

TweenSequence& TweenSequence::Insert(float time, TweenHandle tween) {
  engine_->Insert(handle_, time, tween);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  engine_->AppendInterval(handle_, seconds);
  return *this;
}

}  // namespace platform

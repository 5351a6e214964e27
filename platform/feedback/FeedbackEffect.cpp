/*
 * Works out when an effect ends, as its delay plus a length that std::visit picks by overload for
 * the effect's type.
 */
#include "platform/feedback/FeedbackEffect.h"

#include <algorithm>

namespace platform {

namespace {
float Length(const CameraShakeEffect& effect) {
  return effect.shake.seconds;
}
float Length(const SoundEffect& /*effect*/) {
  return 0.0f;
}
float Length(const HapticEffect& effect) {
  return effect.seconds;
}
float Length(const ScalePunchEffect& effect) {
  return effect.seconds;
}
float Length(const ScreenFlashEffect& effect) {
  return effect.seconds;
}
}  // namespace

float EffectEnd(const FeedbackEffect& effect) {
  // Each part is floored at zero on its own: a delay of -1 with 0.2 seconds ends at 0.2.
  return std::visit(
      [](const auto& e) { return std::max(e.delay, 0.0f) + std::max(Length(e), 0.0f); }, effect);
}

}  // namespace platform

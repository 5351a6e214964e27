/*
 * Computes a flash's fading colour from its start time and length alone.
 */
#include "platform/render/ScreenFlash.h"

namespace platform {

void ScreenFlash::Start(Color color, float seconds, double now) {
  color_ = color;
  start_ = now;
  seconds_ = seconds > 0.0f ? seconds : 0.0f;
}

Color ScreenFlash::ColorAt(double now) const {
  const double elapsed = now - start_;
  if (!(seconds_ > 0.0f) || elapsed < 0.0 || elapsed >= seconds_) {
    return Color::Clear();
  }
  Color shown = color_;
  // Linear fade: alpha 0.8 over 2 s shows 0.6 after 0.5 s.
  shown.a *= 1.0f - static_cast<float>(elapsed / seconds_);
  return shown;
}

}  // namespace platform

#pragma once

#include "platform/math/Geometry.h"

namespace platform {

// A full-screen colour over the picture, fading from its colour's alpha to nothing. The program
// registers one as a service and draws ColorAt(now) on top of each frame; effects start it.
// Worked out from game time, so it needs no stepping.
class ScreenFlash {
 public:
  // A new flash replaces one still showing.
  void Start(Color color, float seconds, double now);
  void Clear() { seconds_ = 0.0f; }
  // Clear when nothing is showing.
  Color ColorAt(double now) const;
  bool IsShowingAt(double now) const { return ColorAt(now).a > 0.0f; }

 private:
  Color color_ = Color::Clear();
  double start_ = 0.0;
  float seconds_ = 0.0f;
};

}  // namespace platform

#pragma once

#include "platform/math/Geometry.h"

namespace platform {

struct CameraShakeDef {
  float seconds = 0.2f;
  Vec3 rotationDegrees{0.0f};  // strength about the camera's own x, y and z axes
  Vec3 positionOffset{0.0f};   // strength along the camera's own axes, world units
  float frequency = 15.0f;     // swings per second
};

// A shake that fades out over its length. Each axis swings on its own fixed pattern, so a
// shake looks lively but repeats exactly on every run. Worked out from game time.
class CameraShake {
 public:
  // A new shake replaces one in progress.
  void Start(const CameraShakeDef& def, double now);
  void Clear() { def_.seconds = 0.0f; }
  bool IsShakingAt(double now) const;
  Vec3 RotationDegreesAt(double now) const;
  Vec3 PositionOffsetAt(double now) const;

 private:
  Vec3 Swing(double now) const;

  CameraShakeDef def_{.seconds = 0.0f};
  double start_ = 0.0;
};

}  // namespace platform

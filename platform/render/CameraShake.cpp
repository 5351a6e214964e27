/*
 * Works out a shake's offsets from its start time and the time asked for, with no update per
 * frame, so the same time gives the same answer.
 */
#include "platform/render/CameraShake.h"

#include <cmath>
#include <numbers>

namespace platform {

void CameraShake::Start(const CameraShakeDef& def, double now) {
  def_ = def;
  start_ = now;
}

bool CameraShake::IsShakingAt(double now) const {
  const double elapsed = now - start_;
  // A length of zero never shakes, which also keeps Swing from dividing by it.
  return def_.seconds > 0.0f && elapsed >= 0.0 && elapsed < def_.seconds;
}

Vec3 CameraShake::RotationDegreesAt(double now) const {
  return def_.rotationDegrees * Swing(now);
}

Vec3 CameraShake::PositionOffsetAt(double now) const {
  return def_.positionOffset * Swing(now);
}

Vec3 CameraShake::Swing(double now) const {
  if (!IsShakingAt(now)) {
    return Vec3(0.0f);
  }
  const float t = static_cast<float>(now - start_);
  // Fades linearly: 0.05 s into a 0.2 s shake, 0.75 of the strength is left.
  const float fade = 1.0f - t / def_.seconds;
  const float turn = 2.0f * std::numbers::pi_v<float> * def_.frequency * t;
  // Unrelated rates per axis; every swing starts at 0, so a shake never jumps.
  return Vec3(std::sin(turn), -std::sin(turn * 1.31f), std::sin(turn * 0.77f)) * fade;
}

}  // namespace platform

/*
 * Rotation, vector and angle helpers over glm, taking and giving angles in degrees and working in
 * radians where trigonometry needs them. RotationFromEuler and EulerFromRotation share one axis
 * order, so they must change together. Several functions test for zero-length or parallel vectors
 * first, because normalizing or dividing there would give NaN.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quat RotationFromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  // Read from the right: a vector is turned about z first, then x, then y.
  return glm::normalize(qy * qx * qz);
}

Vec3 EulerFromRotation(Quat rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r] is row r, column c.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // Rounding can push the sine just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0.0f;
  float z = 0.0f;
  // Fails within about 0.26 degrees of straight up or down, where both arguments of each atan2
  // shrink towards zero.
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: z and y turn about the same axis; put it all into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  // Angles come back in 0 to 360, so an x of -90 reads as 270.
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::dot(forward, forward) < 1e-12f) {
    return kIdentityRotation;
  }
  const Vec3 f = glm::normalize(forward);
  Vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // `up` is parallel to `forward`: any perpendicular will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? kRight : kUp, f);
    r = glm::cross(r, f);
  }
  r = glm::normalize(r);
  // f and r are perpendicular unit vectors, so u needs no normalizing.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 basis;
  basis[0] = r;
  basis[1] = u;
  basis[2] = f;
  return glm::normalize(glm::quat_cast(basis));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  if (glm::dot(axis, axis) < 1e-12f) {
    return kIdentityRotation;
  }
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
  t = Clamp01(t);
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  if (fromLength < 1e-6f || toLength < 1e-6f) {
    // A vector near zero has no direction to turn from, so the two are blended in a straight line.
    return glm::mix(from, to, t);
  }
  const Vec3 a = from / fromLength;
  const Vec3 b = to / toLength;
  const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  // Length is blended apart from the turn: lengths 1 and 3 at t 0.5 give 2.
  const float length = fromLength + (toLength - fromLength) * t;
  if (angle < 1e-5f) {
    return glm::normalize(glm::mix(a, b, t)) * length;
  }
  Vec3 axis = glm::cross(a, b);
  if (glm::dot(axis, axis) < 1e-12f) {
    // Opposite directions: turn about any perpendicular.
    axis = glm::cross(std::abs(a.x) < 0.9f ? kRight : kUp, a);
  }
  const Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
  return (turn * a) * length;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float squared = glm::dot(d, d);
  // Equal points return here, before the division by their distance. A negative maxDistance never
  // snaps to the target and moves away from it.
  if (squared == 0.0f || (maxDistance >= 0.0f && squared <= maxDistance * maxDistance)) {
    return target;
  }
  return current + d / std::sqrt(squared) * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) {
    return target;
  }
  return current + (target > current ? maxDelta : -maxDelta);
}

float AngleBetween(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) {
    return 0.0f;
  }
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

float AngleBetween(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter way,
  // so the result is 0 to 180.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

bool Approximately(float a, float b, float tolerance) {
  return std::abs(a - b) <= tolerance;
}

bool Approximately(Vec3 a, Vec3 b, float tolerance) {
  return Approximately(a.x, b.x, tolerance) && Approximately(a.y, b.y, tolerance) &&
         Approximately(a.z, b.z, tolerance);
}

float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. Reversed ends work: from 10 to 0, a value of 8 gives 0.2.
  if (from == to) {
    return 0.0f;
  }
  return Clamp01((value - from) / (to - from));
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) {
    wrapped += 360.0f;
  }
  // A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added; it becomes 0 to
  // keep the result below 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

float DeltaDegrees(float from, float to) {
  // The shorter way round: 350 to 10 gives 20, 10 to 350 gives 340 and then -20. A half turn stays
  // +180.
  float delta = WrapDegrees(to - from);
  if (delta > 180.0f) {
    delta -= 360.0f;
  }
  return delta;
}

}  // namespace platform

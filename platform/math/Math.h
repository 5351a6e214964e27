#pragma once

// The engine's maths vocabulary, on GLM. Coordinates: +x right, +y up, +z forward (left-handed);
// Euler angles in degrees, applied z first, then x, then y.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// One of the three coordinate axes (capsule orientation, single-axis tweens).
enum class Axis : std::uint8_t { X, Y, Z };

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation from Euler angles in degrees (z, then x, then y).
Quat RotationFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), that RotationFromEuler turns back into `rotation`.
Vec3 EulerFromRotation(Quat rotation);
// Rotation that turns +z onto `forward` with +y as close to `up` as possible.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// Rotation of `degrees` about `axis` (any non-zero length).
Quat AngleAxis(float degrees, Vec3 axis);

// Interpolation of directions and lengths: the direction turns by `t` of the angle between the
// two vectors and the length changes linearly; `t` is clamped to 0..1.
Vec3 SlerpVectors(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);

// Angle in degrees between two directions (0..180); 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);
// Angle in degrees between two rotations (0..180).
float AngleBetween(Quat a, Quat b);

bool Approximately(float a, float b, float tolerance = 1e-5f);
bool Approximately(Vec3 a, Vec3 b, float tolerance = 1e-5f);

float Clamp01(float value);
float InverseLerp(float from, float to, float value);
// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);
// Shortest signed difference `to - from` in degrees, in (-180, 180].
float DeltaDegrees(float from, float to);

}  // namespace platform

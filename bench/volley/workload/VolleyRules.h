#pragma once

#include "platform/math/Math.h"

// The fixed numbers of the volley workload. Distances are world units, times are seconds, and
// counts of steps are physics steps of kPhysicsStep.
namespace volley {

inline constexpr int kFrames = 3000;
inline constexpr float kFrameTime = 1.0f / 60.0f;
inline constexpr float kPhysicsStep = 0.02f;

inline constexpr float kRestHeight = 1.0f;  // every object but the decor
inline constexpr platform::Vec3 kRunnerSize{1.0f, 2.0f, 1.0f};
inline constexpr double kRunnerStepDistance = 0.06;
inline constexpr float kWeaponSpan = 10.0f;  // lanes from -5 to +5

inline constexpr float kProjectileRadius = 0.2f;
inline constexpr double kProjectileStepDistance = 0.4;
inline constexpr int kProjectileLifetimeSteps = 100;
inline constexpr int kVolleyPeriodSteps = 10;
inline constexpr int kPooledPerWeapon = 10;  // the most of one weapon's shots alive at once
inline constexpr float kParkHeight = -1000.0f;

inline constexpr platform::Vec3 kGateSize{3.0f, 2.0f, 0.5f};
inline constexpr int kGateRows = 40;
inline constexpr float kGateColumnSpacing = 4.0f;
inline constexpr float kGateRowSpacing = 5.0f;
inline constexpr float kFirstGateRow = 10.0f;
inline constexpr float kPunchPeak = 1.1f;
inline constexpr float kPunchLeg = 0.1f;

inline constexpr float kDecorSide = 8.0f;
inline constexpr float kDecorDepth = 200.0f;
inline constexpr float kDecorSway = 1.0f;
inline constexpr float kDecorLeg = 1.5f;

// Object layers, so that the layer matrix keeps projectiles from testing each other or the
// runner, and gates from testing each other.
inline constexpr int kRunnerLayer = 8;
inline constexpr int kProjectileLayer = 9;
inline constexpr int kGateLayer = 10;

}  // namespace volley

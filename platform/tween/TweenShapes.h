#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace platform {

// The offsets that punches, shakes and jumps add to their start value, as pure functions of the
// eased progress (0..1). Each is exactly zero at progress 0 and 1.

// The share of a punch's amount at `progress`: `vibrato` full swings (0 gives half a swing,
// out and back; at most 1000), decaying linearly; `elasticity` (0..1, NaN counts as 0) scales
// the swings past the start. The tween engine's punches and the feedback players' share it.
float PunchSwing(int vibrato, float elasticity, float progress);

// A path through `vibrato` jolt points (see ShakeDef), eased between points; deterministic in
// `seed`.
Vec3 ShakeOffset(Vec3 strength, int vibrato, float randomness, bool fadeOut, std::uint32_t seed,
                 float progress);

// Height above the straight line of `count` parabolic hops.
float JumpLift(float height, int count, float progress);

}  // namespace platform

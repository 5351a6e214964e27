/*
 * Computes the offsets for punches, shakes and jumps without any stored state, so the same
 * arguments give the same result on each call. Each shape first returns exact zero unless progress
 * is strictly inside 0..1, then clamps its counts. Shakes hash the seed into jolt points and ease
 * between neighbours.
 */
#include "platform/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// NaN fails both comparisons, so it also gives a zero offset.
bool Inside(float progress) {
  return progress > 0.0f && progress < 1.0f;
}

std::uint32_t Mix(std::uint32_t seed, std::uint32_t point, std::uint32_t axis) {
  std::uint32_t h = seed ^ (point * 0x9E3779B9u) ^ (axis * 0x85EBCA6Bu);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// -1..1
float Noise(std::uint32_t seed, std::uint32_t point, std::uint32_t axis) {
  // The top 24 bits fit a float exactly: 0 gives -1 and the largest value lands just under 1.
  return static_cast<float>(Mix(seed, point, axis) >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

Vec3 ShakePoint(Vec3 strength, std::uint32_t points, float freedom, bool fadeOut,
                std::uint32_t seed, std::uint32_t point) {
  if (point == 0 || point > points) {
    return Vec3(0.0f);
  }
  // With 4 points the fades are 1, 0.75, 0.5 and 0.25.
  const float fade =
      fadeOut ? 1.0f - static_cast<float>(point - 1) / static_cast<float>(points) : 1.0f;
  Vec3 result(0.0f);
  for (std::uint32_t axis = 0; axis < 3; ++axis) {
    // Point 0 is never a jolt, so its hash is free to choose each axis's first side. Sides then
    // alternate from point to point; freedom blends from that strict alternation (0) to pure noise
    // (1).
    const bool firstUp = (Mix(seed, 0, axis) & 1u) != 0;
    const float side = (firstUp == (point % 2 == 1)) ? 1.0f : -1.0f;
    const float jolt = side * (1.0f - freedom) + freedom * Noise(seed, point, axis);
    result[static_cast<int>(axis)] = strength[static_cast<int>(axis)] * jolt * fade;
  }
  return result;
}

}  // namespace

float PunchSwing(int vibrato, float elasticity, float progress) {
  if (!Inside(progress)) {
    return 0.0f;
  }
  const float halfSwings = static_cast<float>(std::max(1, 2 * std::clamp(vibrato, 0, 1000)));
  float wave = std::sin(std::numbers::pi_v<float> * halfSwings * progress);
  if (wave < 0.0f) {
    wave *= elasticity > 0.0f ? std::min(elasticity, 1.0f) : 0.0f;
  }
  return wave * (1.0f - progress);
}

Vec3 ShakeOffset(Vec3 strength, int vibrato, float randomness, bool fadeOut, std::uint32_t seed,
                 float progress) {
  if (!Inside(progress)) {
    return Vec3(0.0f);
  }
  const auto points = static_cast<std::uint32_t>(std::clamp(vibrato, 1, 1000));
  const float freedom = std::clamp(randomness / 180.0f, 0.0f, 1.0f);
  // The path runs 0 -> point 1 -> ... -> point N -> 0 in N + 1 equal segments.
  const float x = progress * static_cast<float>(points + 1);
  // Capped so that segment + 1 is at most points + 1, where ShakePoint gives the closing zero.
  // With 4 points at progress 0.5, x is 2.5: halfway from point 2 to point 3.
  const auto segment = std::min(static_cast<std::uint32_t>(x), points);
  const float t = x - static_cast<float>(segment);
  const float smooth = t * t * (3.0f - 2.0f * t);
  const Vec3 a = ShakePoint(strength, points, freedom, fadeOut, seed, segment);
  const Vec3 b = ShakePoint(strength, points, freedom, fadeOut, seed, segment + 1);
  return a + (b - a) * smooth;
}

float JumpLift(float height, int count, float progress) {
  if (!Inside(progress)) {
    return 0.0f;
  }
  // With 2 hops at progress 0.25, x is 0.5 and the lift is the full height; at 0.5 it is back to
  // 0.
  const float x = progress * static_cast<float>(std::clamp(count, 1, 1000));
  const float hop = x - std::floor(x);
  return height * 4.0f * hop * (1.0f - hop);
}

}  // namespace platform

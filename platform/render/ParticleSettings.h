#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Geometry.h"

namespace platform {

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle of the emitter
  int count = 10;
};

// A particle effect as the designer sets it up. Ranges are uniform between their ends.
struct ParticleSettings {
  float duration = 1.0f;  // length of one emission cycle, seconds
  bool looping = false;
  bool playOnEnable = true;  // pooled effects play when they are spawned
  float ratePerSecond = 0.0f;
  std::vector<ParticleBurst> bursts{};
  int maxParticles = 100;

  float lifetimeMin = 1.0f;
  float lifetimeMax = 1.0f;
  float speedMin = 1.0f;
  float speedMax = 2.0f;
  // Particles leave within this angle (degrees, 0 to 180) of `direction`, in the object's
  // axes; 180 sends them every way.
  Vec3 direction{0.0f, 1.0f, 0.0f};
  float spreadDegrees = 30.0f;
  float emitRadius = 0.0f;  // start points spread in a ball of this radius
  Vec3 gravity{0.0f};       // world units per second squared
  float drag = 0.0f;        // fraction of speed lost per second

  float startSize = 0.2f;
  float endSize = 0.0f;
  Color startColor = Color::White();
  Color endColor = Color::Clear();

  std::uint32_t seed = 1;  // every play draws the same sequence
};

}  // namespace platform

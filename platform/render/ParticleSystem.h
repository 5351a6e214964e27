#pragma once

#include <cstddef>
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/ParticleSettings.h"

namespace platform {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age;
  float lifetime;
  float size;
  Color color;
};

// A deterministic particle effect: the late steps advance it by the frame's game time, so the
// same settings, placements and frame times give the same particles on every run. Particles
// live in world space (they stay where they were emitted when the object moves on). Made with
// its settings, the particle list has room for `maxParticles` from the start (so the first play
// of an effect made with the level allocates nothing); otherwise from the first play on.
class ParticleSystem : public Component {
 public:
  enum class StopMode { KeepParticles, ClearParticles };

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings initialSettings) : settings(std::move(initialSettings)) {
    particles_.reserve(static_cast<std::size_t>(Capacity()));
  }

  ParticleSettings settings;

  // Starts a cycle from its beginning (restarting one in progress; live particles stay). The
  // random sequence starts again from the seed. Emission begins at the next late step.
  void Play();
  // Ends emission; kept particles live out their lifetimes.
  void Stop(StopMode mode = StopMode::KeepParticles);
  // From Play until Stop, or until a cycle that does not loop has ended and its last particle
  // has died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  // Emits at once at the object's current placement, playing or not.
  void Emit(int count);
  void Clear() { particles_.clear(); }

  const std::vector<Particle>& Particles() const { return particles_; }

  // One step of `seconds`: ages, moves and retires particles, then emits what is due.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void AgeParticles(float seconds);
  void RunEmission(float seconds);
  void Spawn(int count);
  float Random01();
  Vec3 RandomDirection(Vec3 axis, float spreadDegrees);
  int Capacity() const;

  std::vector<Particle> particles_;
  std::minstd_rand random_;
  float cycleTime_ = 0.0f;
  float rateDebt_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
  bool reseed_ = true;
};

}  // namespace platform

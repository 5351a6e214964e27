/*
 * Simulates a particle effect in steps of varying length. Each late frame passes its frame time to
 * Simulate, which updates the live particles, then advances the emission clock and sends bursts
 * and rate particles through Spawn. Emit goes straight to Spawn. Emission can end while playing
 * continues, until the list empties. Play only requests a reseed; the next Spawn carries it out,
 * and the order of random draws then decides the result.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/World.h"

namespace platform {

namespace {
// Keeps a looping cycle of length 0 from spinning forever inside one step.
constexpr float kShortestLoop = 0.01f;
constexpr int kMostParticles = 100000;

// The whole part of a count, 0 for anything below 1 or not a number.
int WholeCount(float value) {
  if (!(value >= 1.0f)) {
    return 0;
  }
  if (!(value < static_cast<float>(kMostParticles))) {
    return kMostParticles;
  }
  return static_cast<int>(value);
}
}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateDebt_ = 0.0f;
  reseed_ = true;
}

void ParticleSystem::Stop(StopMode mode) {
  playing_ = false;
  emitting_ = false;
  if (mode == StopMode::ClearParticles) {
    particles_.clear();
  }
}

void ParticleSystem::Emit(int count) {
  Spawn(count);
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) {
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Stop(StopMode::ClearParticles);
}

void ParticleSystem::OnLateFrame() {
  Simulate(GetWorld().Time().frameTime);
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0.0f)) {
    return;
  }
  // Ageing comes first, so particles emitted in this step neither move nor age until the next one.
  AgeParticles(seconds);
  RunEmission(seconds);
  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
  }
}

void ParticleSystem::AgeParticles(float seconds) {
  // Never negative, so strong drag over a long step stops a particle instead of reversing it: drag
  // 2 keeps 0.5 over 0.25 s and 0 over 1 s.
  const float keep = std::max(0.0f, 1.0f - settings.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * keep;
    particle.position += particle.velocity * seconds;
    const float t = particle.lifetime > 0.0f ? Clamp01(particle.age / particle.lifetime) : 1.0f;
    particle.size = settings.startSize + (settings.endSize - settings.startSize) * t;
    particle.color = Color::Lerp(settings.startColor, settings.endColor, t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
  const float cycle =
      settings.looping ? std::max(settings.duration, kShortestLoop) : settings.duration;
  float remaining = seconds;
  while (emitting_ && remaining > 0.0f) {
    const float start = cycleTime_;
    // A step is cut at the cycle's end: with a looping 1 s cycle at 0.75, a step of 0.5 covers
    // 0.75 to 1, then 0 to 0.25.
    const float end = std::min(start + remaining, cycle);
    const bool cycleEnds = end >= cycle;
    // The start counts and the end does not, so a burst on the boundary between two steps fires
    // once.
    for (const ParticleBurst& burst : settings.bursts) {
      // A cycle of length 0 (a one-off burst) still fires what it holds at time 0.
      if (burst.time >= start && (burst.time < end || (start == 0.0f && burst.time == 0.0f))) {
        Spawn(burst.count);
      }
    }
    if (settings.ratePerSecond > 0.0f) {
      rateDebt_ += settings.ratePerSecond * (end - start);
      // The fraction is carried over: 10 per second for 0.25 s gives a debt of 2.5, so 2 are due
      // and 0.5 remains.
      const int due = WholeCount(rateDebt_);
      // A debt beyond any capacity (or not a number) is dropped rather than carried.
      rateDebt_ = due < kMostParticles ? rateDebt_ - static_cast<float>(due) : 0.0f;
      Spawn(due);
    }
    remaining -= end - start;
    cycleTime_ = end;
    if (cycleEnds) {
      cycleTime_ = 0.0f;
      emitting_ = settings.looping;
    } else if (!(end > start)) {
      break;  // a step too small to move the cycle's clock
    }
  }
}

int ParticleSystem::Capacity() const {
  return std::clamp(settings.maxParticles, 0, kMostParticles);
}

void ParticleSystem::Spawn(int count) {
  if (reseed_) {
    random_.seed(settings.seed);
    reseed_ = false;
  }
  const int capacity = Capacity();
  if (particles_.capacity() < static_cast<std::size_t>(capacity)) {
    particles_.reserve(static_cast<std::size_t>(capacity));
  }
  const int room = capacity - static_cast<int>(particles_.size());
  // Room is negative if maxParticles was lowered below the live count; the inner max keeps clamp's
  // bounds in order.
  const int spawned = std::clamp(count, 0, std::max(room, 0));
  if (spawned == 0) {
    return;
  }
  const Transform& placement = Owner().transform;
  const Vec3 origin = placement.Position();
  Vec3 axis = placement.DirectionToWorld(settings.direction);
  axis = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : kUp;
  for (int i = 0; i < spawned; ++i) {
    const float lifetime =
        settings.lifetimeMin + (settings.lifetimeMax - settings.lifetimeMin) * Random01();
    const float speed = settings.speedMin + (settings.speedMax - settings.speedMin) * Random01();
    const Vec3 heading = RandomDirection(axis, settings.spreadDegrees);
    Vec3 start = origin;
    if (settings.emitRadius > 0.0f) {
      // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and that
      // inner ball holds an eighth of the space.
      start += RandomDirection(kUp, 180.0f) * (settings.emitRadius * std::cbrt(Random01()));
    }
    particles_.push_back(
        {start, heading * speed, 0.0f, lifetime, settings.startSize, settings.startColor});
  }
}

float ParticleSystem::Random01() {
  constexpr double kSpan = static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
  return static_cast<float>(static_cast<double>(random_() - std::minstd_rand::min()) / kSpan);
}

Vec3 ParticleSystem::RandomDirection(Vec3 axis, float spreadDegrees) {
  const float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
  // Drawing the cosine evenly, not the angle, covers the cone's cap evenly; at 180 degrees it runs
  // from 1 to -1.
  const float cosTheta = 1.0f - (1.0f - std::cos(spread)) * Random01();
  const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  const float phi = 2.0f * std::numbers::pi_v<float> * Random01();
  // A helper nearly parallel to the axis would give a cross product too close to zero to normalise
  // reliably.
  const Vec3 helper = std::abs(axis.y) < 0.9f ? kUp : kRight;
  const Vec3 side = glm::normalize(glm::cross(helper, axis));
  const Vec3 other = glm::cross(axis, side);
  return axis * cosTheta + (side * std::cos(phi) + other * std::sin(phi)) * sinTheta;
}

}  // namespace platform

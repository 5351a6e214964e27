/*
 * Runs particle systems in simulated worlds and checks emission, lifetimes, limits and
 * repeatability. The tests start from one settings value, change what they need, step the world
 * and inspect the particles. A system begins to play without a call once it is in a world, and
 * again when its object is shown. With the seed fixed, equal settings and equal frames have to
 * give equal particles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

ParticleSettings Blast() {
  return {.duration = 0.5f,
          .ratePerSecond = 20.0f,
          .bursts = {{.time = 0.0f, .count = 12}},
          .maxParticles = 40,
          .lifetimeMin = 0.4f,
          .lifetimeMax = 0.8f,
          .spreadDegrees = 60.0f,
          .emitRadius = 0.2f,
          .gravity = {0.0f, -9.8f, 0.0f},
          .startColor = Color::Yellow(),
          .endColor = Color::Clear(),
          .seed = 7};
}

// Returns by value, so the result is a snapshot that later steps do not change.
std::vector<Particle> StepAndCopy(TestWorld& world, ParticleSystem& system, int frames) {
  world.Step(frames);
  return system.Particles();
}

void ExpectSame(const std::vector<Particle>& a, const std::vector<Particle>& b) {
  // A size mismatch leaves this helper at once, which keeps the loop from reading past the end of
  // b.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Exact equality is meant: the same draws and the same arithmetic must give identical floats,
    // with no tolerance.
    EXPECT_EQ(a[i].position, b[i].position);
    EXPECT_EQ(a[i].velocity, b[i].velocity);
    EXPECT_EQ(a[i].age, b[i].age);
    EXPECT_EQ(a[i].color, b[i].color);
  }
}

TEST(ParticleSystem, SameSettingsAndFramesGiveTheSameParticles) {
  TestWorld first;
  TestWorld second;
  ParticleSystem& a = first.CreateObject("a").AddComponent<ParticleSystem>(Blast());
  ParticleSystem& b = second.CreateObject("b").AddComponent<ParticleSystem>(Blast());
  const std::vector<Particle> early = StepAndCopy(first, a, 10);
  ExpectSame(early, StepAndCopy(second, b, 10));
  EXPECT_FALSE(early.empty());
  // Playing again replays the same draws.
  a.Stop(ParticleSystem::StopMode::ClearParticles);
  a.Play();
  ExpectSame(StepAndCopy(first, a, 10), early);
}

TEST(ParticleSystem, PlayEmitsItsBurstThenItsRateAndLeavesWithinTheCone) {
  TestWorld world;
  SceneObject& object = world.CreateObject("blast");
  object.transform.SetPosition({0.0f, 1.5f, 0.0f});
  ParticleSettings settings = Blast();
  // Without gravity and emit radius, velocities stay as launched and positions start exactly at
  // the object, so both can be checked directly.
  settings.gravity = Vec3(0.0f);
  settings.emitRadius = 0.0f;
  ParticleSystem& system = object.AddComponent<ParticleSystem>(settings);
  world.Step();
  // One frame at 20 a second is only a third of a particle, so just the burst of 12 is there.
  ASSERT_EQ(system.Particles().size(), 12u);
  for (const Particle& particle : system.Particles()) {
    EXPECT_LE(AngleBetween(particle.velocity, kUp), 60.0f + 1e-3f);
    const float speed = glm::length(particle.velocity);
    EXPECT_GE(speed, 1.0f);
    EXPECT_LE(speed, 2.0f);
    // A particle does not age or move in the frame that emits it.
    EXPECT_EQ(particle.age, 0.0f);
    EXPECT_EQ(particle.position, Vec3(0.0f, 1.5f, 0.0f));
  }
  world.Step(6);  // 20 a second over 7 frames of 1/60 s: 2 more
  EXPECT_EQ(system.Particles().size(), 14u);
}

TEST(ParticleSystem, ACycleThatDoesNotLoopEndsWhenItsLastParticleDies) {
  TestWorld world;
  ParticleSystem& system = world.CreateObject("blast").AddComponent<ParticleSystem>(Blast());
  // Emission lasts 0.5 s, so it is over by now, but particles emitted late in it live for at least
  // 0.4 s and keep the system playing.
  world.StepSeconds(0.55f);
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  // The longest lifetime is 0.8 s, so even a particle emitted at the very end is gone by 1.35 s.
  world.StepSeconds(0.8f);
  EXPECT_TRUE(system.Particles().empty());
  EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, StopEndsEmissionAndKeepsOrClearsTheParticles) {
  TestWorld world;
  ParticleSettings settings = Blast();
  // A looping system does not end by itself, so what follows is the work of Stop.
  settings.looping = true;
  ParticleSystem& system = world.CreateObject("loop").AddComponent<ParticleSystem>(settings);
  world.Step(3);
  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  const std::size_t kept = system.Particles().size();
  EXPECT_GT(kept, 0u);
  // Four frames are about 0.07 s, well under the shortest lifetime of 0.4 s, so no particle can
  // have died either.
  world.Step();
  EXPECT_EQ(system.Particles().size(), kept);  // no new ones; the old ones still fly
  world.StepSeconds(1.0f);
  EXPECT_TRUE(system.Particles().empty());
  system.Play();
  world.Step(3);
  system.Stop(ParticleSystem::StopMode::ClearParticles);
  EXPECT_TRUE(system.Particles().empty());
}

TEST(ParticleSystem, CountNeverPassesTheMaximumAndHidingClears) {
  TestWorld world;
  ParticleSettings settings = Blast();
  settings.looping = true;
  // The burst asks for 100 but maxParticles is 40, so the rest is dropped; Emit on a full system
  // adds nothing.
  settings.bursts = {{.time = 0.0f, .count = 100}};
  ParticleSystem& system = world.CreateObject("loop").AddComponent<ParticleSystem>(settings);
  world.Step();
  EXPECT_EQ(system.Particles().size(), 40u);
  system.Emit(5);
  EXPECT_EQ(system.Particles().size(), 40u);
  // Hiding takes effect at once, without a step.
  system.Owner().SetActive(false);
  EXPECT_TRUE(system.Particles().empty());
  EXPECT_FALSE(system.IsPlaying());
  system.Owner().SetActive(true);  // plays again on being shown, as a pooled effect does
  EXPECT_TRUE(system.IsPlaying());
}

}  // namespace
}  // namespace platform

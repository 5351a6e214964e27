#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

// A projectile-sized sphere trigger (radius 0.05) flies at 20 units/s, 0.4 units per 0.02 s
// step, through a thin trigger plate. Discrete steps see it only where each step leaves it, so
// the plate is found in every case only while thickness + 2 × radius reaches 0.4.
constexpr float kSpeed = 20.0f;
constexpr float kRadius = 0.05f;
constexpr int kPhases = 40;  // starting points spread over one step's travel

// How many of the starting phases see the plate at all.
int PhasesThatHit(float thickness) {
  int hits = 0;
  for (int phase = 0; phase < kPhases; ++phase) {
    PhysicsScene scene;
    scene.Box("Plate", {0, 0, 3}, {4, 4, thickness}, true);
    const float start = 0.4f * static_cast<float>(phase) / kPhases;
    scene.Sphere("Shot", {0, 0, start}, kRadius, true)
        .AddComponent<RigidBody>(RigidBody::Def{.gravity = false, .velocity = {0, 0, kSpeed}});
    scene.world.Step(20);
    EXPECT_LE(scene.Count("Shot trigger begin Plate"), 1u);
    EXPECT_EQ(scene.Count("Shot trigger begin Plate"), scene.Count("Shot trigger end Plate"));
    hits += static_cast<int>(scene.Count("Shot trigger begin Plate"));
  }
  return hits;
}

TEST(FastBody, PlateOfTheLeastThicknessIsNeverSkipped) {
  EXPECT_EQ(PhasesThatHit(0.4f - 2 * kRadius + 0.005f), kPhases);
}

TEST(FastBody, ThinnerPlateIsSkippedFromSomeStartingPoints) {
  const int hits = PhasesThatHit(0.25f);
  EXPECT_LT(hits, kPhases);
  EXPECT_GT(hits, 0);
}

TEST(FastBody, VelocityCarriesTheBodyAndItsTransform) {
  PhysicsScene scene;
  SceneObject& shot = scene.Sphere("Shot", {0, 1, 0}, kRadius, true);
  RigidBody& body =
      shot.AddComponent<RigidBody>(RigidBody::Def{.gravity = false, .velocity = {0, 0, kSpeed}});
  scene.world.Step(50);

  EXPECT_NEAR(shot.transform.Position().z, kSpeed, 1e-3f);
  EXPECT_NEAR(shot.transform.Position().y, 1.0f, 1e-6f);
  EXPECT_NEAR(body.Velocity().z, kSpeed, 1e-4f);
}

struct PassCase {
  const char* name;
  bool dynamic;
};

// Cases print as their names in test output, not as bytes.
void PrintTo(const PassCase& c, std::ostream* out) {
  *out << c.name;
}

class PassingThrough : public ::testing::TestWithParam<PassCase> {};

// A shot that goes right through a deep gate leaves it in the first step it is clear of it,
// although no face of the gate ever pushed it out.
TEST_P(PassingThrough, EndsInTheFirstStepClearOfTheTrigger) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 5}, {3, 3, 2}, true);
  SceneObject& shot = scene.Sphere("Shot", {0, 0, 0}, 0.1f, true);
  if (GetParam().dynamic) {
    shot.AddComponent<RigidBody>(RigidBody::Def{.gravity = false, .velocity = {0, 0, 17.5f}});
  } else {
    shot.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
    shot.AddComponent<StepMover>(Vec3(0, 0, 17.5f));
  }
  scene.world.Step(40);

  // 0.35 a step; touching while 3.9 < z < 6.1, from z 4.2 to 5.95. A dynamic shot is tested
  // where the step finds it, before it moves, so it runs one step behind the kinematic one.
  const int first = GetParam().dynamic ? 13 : 12;
  const int last = first + 6;
  EXPECT_EQ(scene.journal.front(), fmt::format("{} Gate trigger begin Shot", first));
  EXPECT_EQ(scene.journal.back(), fmt::format("{} Shot trigger end Gate", last));
  EXPECT_EQ(scene.Count("Shot trigger stay Gate"), 5u);
}

INSTANTIATE_TEST_SUITE_P(Bodies, PassingThrough,
                         ::testing::Values(PassCase{"Kinematic", false}, PassCase{"Dynamic", true}),
                         [](const ::testing::TestParamInfo<PassCase>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace platform::testing

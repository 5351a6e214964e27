/*
 * Checks which contact moments arrive when a collider is disabled, deactivated, destroyed, resized
 * away or switched between trigger and solid. Most tests begin with a gate and a runner already
 * touching and an empty journal, make one change, then step and compare the lines. The fixture
 * uses up step 1, so numbered lines there start at 2. The two tests with a consuming gate build
 * their own scene, because the begin moment is what they examine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A runner standing inside a gate, both in contact after the first step.
struct RunnerInGate : PhysicsScene {
  // The base scene is complete before these initialisers call Box, and gate is declared before
  // runner, so the gate is created first. The order of the expected lines depends on this.
  RunnerInGate()
      : gate(Box("Gate", {0, 0, 0}, Vec3(2), true)),
        runner(Box("Runner", {0, 0, 0}, Vec3(1), false)) {
    runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
    world.Step(1);
    // Drops the begin lines of step 1, leaving each test with the effects of its own change.
    journal.clear();
  }

  // Tests that destroy the gate do not use this reference afterwards.
  SceneObject& gate;
  SceneObject& runner;
};

// The collider leaves the world at once, but the end moments wait for the next step. They come
// once, although three steps run.
TEST(LeavingTheWorld, DisabledColliderEndsItsContactsOnBothSides) {
  RunnerInGate scene;
  scene.gate.FindComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_FALSE(scene.gate.FindComponent<BoxCollider>()->IsInWorld());
  scene.world.Step(3);

  EXPECT_THAT(scene.journal, ElementsAre("2 Gate trigger end Runner", "2 Runner trigger end Gate"));
  EXPECT_EQ(scene.physics.ContactCount(), 0u);
}

// Switching off and on between two steps is not overlooked: the old contact ends and a new one
// begins within the same step.
TEST(LeavingTheWorld, ReenabledColliderBeginsAgain) {
  RunnerInGate scene;
  BoxCollider& collider = *scene.gate.FindComponent<BoxCollider>();
  collider.SetEnabled(false);
  collider.SetEnabled(true);
  scene.world.Step(1);

  EXPECT_THAT(scene.LinesOf("Runner"),
              ElementsAre("Runner trigger end Gate", "Runner trigger begin Gate"));
}

// The gate's own components are inactive by the time the contact ends, so the runner alone is
// told.
TEST(LeavingTheWorld, DeactivatedObjectEndsContactsForTheOtherSideOnly) {
  RunnerInGate scene;
  scene.gate.SetActive(false);
  scene.world.Step(3);

  EXPECT_THAT(scene.journal, ElementsAre("2 Runner trigger end Gate"));
}

TEST(LeavingTheWorld, DestroyedTriggerEndsItsContactsSilently) {
  RunnerInGate scene;
  scene.world.Destroy(scene.gate);
  scene.world.Step(3);  // destroyed at the end of the first of these frames

  // Physics still sees the gate in step 2, hence the stay lines. Its removal afterwards adds no
  // end line for either side.
  EXPECT_THAT(scene.journal,
              ElementsAre("2 Gate trigger stay Runner", "2 Runner trigger stay Gate"));
  EXPECT_EQ(scene.physics.ContactCount(), 0u);
  EXPECT_EQ(scene.physics.ColliderCount(), 1u);
}

// Deactivation alone would give the runner an end line, as above. Destroying the gate before the
// next step cancels even that.
TEST(LeavingTheWorld, DeactivatedAndDestroyedInOneFrameEndsSilently) {
  RunnerInGate scene;
  scene.gate.SetActive(false);
  scene.world.DestroyNow(scene.gate);
  scene.world.Step(2);

  EXPECT_THAT(scene.journal, IsEmpty());
}

// Destroys the object of whatever it begins touching, the way a gate consumes a projectile.
class Consumer : public Component {
 public:
  // Destroys the other object in the middle of delivery, so `other` must not be used after this
  // call.
  void OnTriggerBegin(Collider& other) override { GetWorld().DestroyNow(other.Owner()); }
};

TEST(LeavingTheWorld, MomentThatDestroysTheOtherSideStopsItsDelivery) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 0}, Vec3(2), true).AddComponent<Consumer>();
  SceneObject& shot = scene.Sphere("Shot", {0, 0, 0}, 0.2f, true);
  shot.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});

  scene.world.Step(3);

  // The gate joined first, so it hears of the pair first and consumes the shot: the shot's
  // own components never hear of it, and nothing reaches the destroyed components later.
  EXPECT_THAT(scene.journal, ElementsAre("1 Gate trigger begin Shot"));
  EXPECT_EQ(scene.physics.ColliderCount(), 1u);
}

// Same scene with the creation order reversed: the shot's line is written before the gate consumes
// it, and steps 2 and 3 add nothing.
TEST(LeavingTheWorld, ShotThatJoinedFirstHearsBeforeItIsConsumed) {
  PhysicsScene scene;
  SceneObject& shot = scene.Sphere("Shot", {0, 0, 0}, 0.2f, true);
  shot.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  scene.Box("Gate", {0, 0, 0}, Vec3(2), true).AddComponent<Consumer>();

  scene.world.Step(3);

  EXPECT_THAT(scene.journal, ElementsAre("1 Shot trigger begin Gate", "1 Gate trigger begin Shot"));
}

TEST(LeavingTheWorld, SwitchingToSolidEndsTheTriggerContact) {
  RunnerInGate scene;
  scene.gate.FindComponent<BoxCollider>()->SetTrigger(false);
  scene.world.Step(2);

  // A solid gate and a kinematic runner make no contact kind at all.
  EXPECT_THAT(scene.LinesOf("Runner"), ElementsAre("Runner trigger end Gate"));

  scene.gate.FindComponent<BoxCollider>()->SetTrigger(true);
  scene.world.Step(1);
  // The journal was not cleared, so the earlier end line is still first.
  EXPECT_THAT(scene.LinesOf("Runner"),
              ElementsAre("Runner trigger end Gate", "Runner trigger begin Gate"));
}

// Growing the gate gives a stay, not an end and a begin. Then it shrinks and moves to z 4, where
// it starts at 3.9, far from the runner's face at 0.5, and the contact ends.
TEST(LeavingTheWorld, ResizedColliderKeepsItsContact) {
  RunnerInGate scene;
  scene.gate.FindComponent<BoxCollider>()->SetSize(Vec3(3));
  scene.world.Step(1);
  scene.gate.FindComponent<BoxCollider>()->SetSize(Vec3(0.2f, 0.2f, 0.2f));
  scene.gate.FindComponent<BoxCollider>()->SetCenter({0, 0, 4});
  scene.world.Step(1);

  EXPECT_THAT(scene.LinesOf("Runner"),
              ElementsAre("Runner trigger stay Gate", "Runner trigger end Gate"));
}

// The contact is older than the component, so the first thing it hears is a stay; no begin is
// replayed.
TEST(LeavingTheWorld, ComponentAddedDuringTheOverlapHearsTheNextMoments) {
  RunnerInGate scene;
  std::vector<std::string> late;
  scene.runner.AddComponent<MomentJournal>(late);
  scene.world.Step(1);

  EXPECT_THAT(late, ElementsAre("2 Runner trigger stay Gate"));
}

// Only the listening component is off. The runner's collider is still in contact, so the gate
// keeps hearing of it.
TEST(LeavingTheWorld, DisabledComponentHearsNothing) {
  RunnerInGate scene;
  scene.runner.FindComponent<MomentJournal>()->SetEnabled(false);
  scene.world.Step(1);

  EXPECT_THAT(scene.journal, ElementsAre("2 Gate trigger stay Runner"));
}

}  // namespace
}  // namespace platform::testing

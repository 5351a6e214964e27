/*
 * Runs rigid bodies through whole world steps and checks their poses, velocities and contact
 * reports. The scene builds objects with colliders and journals collision and trigger moments as
 * text, which the tests count. Physics advances in steps of 0.02 s, so expected values follow from
 * step counts, with tolerances for what the solver settles. Some tests move the transform instead
 * of the body, to check that the two agree in both directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

TEST(Dynamics, FallingBodyComesToRestOnASolidFloor) {
  PhysicsScene scene;
  scene.Box("Floor", {0, 0, 0}, {10, 1, 10}, false);  // top at y 0.5
  SceneObject& crate = scene.Box("Crate", {0, 4, 0}, Vec3(1), false);
  RigidBody& body = crate.AddComponent<RigidBody>();

  scene.world.StepSeconds(3.0f);

  // The floor's top at 0.5 plus half the crate's height, 0.5.
  EXPECT_NEAR(crate.transform.Position().y, 1.0f, 0.02f);
  EXPECT_NEAR(crate.transform.Position().x, 0.0f, 1e-3f);
  EXPECT_LT(glm::length(body.Velocity()), 0.05f);
  EXPECT_EQ(scene.Count("Crate collision begin Floor"), 1u);
  EXPECT_EQ(scene.Count("Crate collision end"), 0u);
  // Cuts off the part of the entry before its first space. That the last entry is a stay shows the
  // contact still lasts.
  EXPECT_EQ(scene.journal.back().substr(scene.journal.back().find(' ') + 1),
            "Crate collision stay Floor");
}

TEST(Dynamics, BodyAsleepInsideATriggerKeepsItsContact) {
  PhysicsScene scene;
  scene.Box("Floor", {0, 0, 0}, {10, 1, 10}, false);
  scene.Box("Zone", {0, 1, 0}, {3, 2, 3}, true);
  SceneObject& crate = scene.Box("Crate", {0, 1.5f, 0}, Vec3(1), false);
  crate.AddComponent<RigidBody>();

  scene.world.StepSeconds(5.0f);
  const std::uint32_t restingVersion = crate.transform.PlacementVersion();
  scene.world.StepSeconds(1.0f);

  EXPECT_EQ(crate.transform.PlacementVersion(), restingVersion);  // asleep: no pose written
  EXPECT_EQ(scene.Count("Crate trigger begin Zone"), 1u);
  // 5 s and 1 s make 300 steps of 0.02 s: one begin, then 299 stays, which go on while the body
  // sleeps.
  EXPECT_EQ(scene.Count("Crate trigger stay Zone"), 299u);
  EXPECT_EQ(scene.Count("Crate trigger end Zone"), 0u);
}

TEST(Dynamics, CollisionRecordFacesTheReceiverAndCarriesTheImpact) {
  PhysicsScene scene;
  scene.Box("Floor", {0, 0, 0}, {10, 1, 10}, false);
  SceneObject& crate = scene.Box("Crate", {0, 1.2f, 0}, Vec3(1), false);
  crate.AddComponent<RigidBody>(RigidBody::Def{.gravity = false, .velocity = {0, -5, 0}});

  // The crate's underside starts at 1.2 - 0.5 = 0.7, 0.2 above the floor. At 5 * 0.02 = 0.1 per
  // step it arrives within three steps, and without gravity its speed is still 5.
  scene.world.Step(3);

  const Collision& seenByCrate = crate.FindComponent<MomentJournal>()->lastCollision;
  ASSERT_GT(seenByCrate.pointCount, 0u);
  EXPECT_EQ(&seenByCrate.Other().Owner(), scene.world.FindObject("Floor"));
  EXPECT_NEAR(seenByCrate.relativeVelocity.y, -5.0f, 1e-3f);
  for (const ContactPoint& point : seenByCrate.Points()) {
    EXPECT_TRUE(Approximately(point.normal, {0, 1, 0}, 1e-3f));
    EXPECT_NEAR(point.point.y, 0.5f, 0.1f);
  }
  const Collision& seenByFloor =
      scene.world.FindObject("Floor")->FindComponent<MomentJournal>()->lastCollision;
  // The same contact seen from the floor: both the normal and the relative velocity change sign.
  EXPECT_TRUE(Approximately(seenByFloor.points[0].normal, {0, -1, 0}, 1e-3f));
  EXPECT_NEAR(seenByFloor.relativeVelocity.y, 5.0f, 1e-3f);
}

TEST(Dynamics, KinematicBodyTurnsDynamicAndFalls) {
  PhysicsScene scene;
  SceneObject& plank = scene.Box("Plank", {0, 3, 0}, {1, 0.2f, 0.2f}, false);
  RigidBody& body = plank.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  scene.world.Step(10);
  EXPECT_FLOAT_EQ(plank.transform.Position().y, 3.0f);

  body.SetKinematic(false);
  body.AddForce({0, 0, -45});  // over one 0.02 s step: 0.9 units/s for a mass of 1
  scene.world.Step(1);
  EXPECT_NEAR(body.Velocity().z, -0.9f, 1e-3f);
  scene.world.Step(49);
  // 50 steps are 1 s, in which free fall covers about 4.9 units. The bound asks for 90 % of that,
  // 4.41, to leave room for the stepwise integration.
  EXPECT_LT(plank.transform.Position().y, 3.0f - 0.5f * 9.81f * 0.9f);
  EXPECT_LT(plank.transform.Position().z, -0.8f);
}

TEST(Dynamics, KinematicBodyReportsHowItsTransformMoved) {
  PhysicsScene scene;
  SceneObject& runner = scene.Box("Runner", {0, 0, 0}, Vec3(1), false);
  RigidBody& body = runner.AddComponent<RigidBody>(RigidBody::Def{.kinematic = true});
  runner.AddComponent<StepMover>(Vec3(0, 0, 3));
  scene.world.Step(5);

  // The body was never given a velocity; it has to be derived from how far the transform moved in
  // a step.
  EXPECT_TRUE(Approximately(body.Velocity(), {0, 0, 3}, 1e-3f));
}

TEST(Dynamics, MovingADynamicBodysTransformPlacesItThere) {
  PhysicsScene scene;
  SceneObject& ball = scene.Sphere("Ball", {0, 0, 0}, 0.5f, false);
  ball.AddComponent<RigidBody>(RigidBody::Def{.gravity = false, .velocity = {1, 0, 0}});
  scene.world.Step(10);
  // Replaces the position but keeps the velocity: 10 more steps at 1 unit/s give x = 0.2, counted
  // from the new place and not added to the earlier 0.2.
  ball.transform.SetPosition({0, 7, 0});
  scene.world.Step(10);

  EXPECT_NEAR(ball.transform.Position().y, 7.0f, 1e-4f);
  EXPECT_NEAR(ball.transform.Position().x, 0.2f, 1e-3f);
}

TEST(Dynamics, CentredColliderOnAChildKeepsItsOffset) {
  PhysicsScene scene;
  SceneObject& parent = scene.world.CreateObject("Rig");
  // The offset shows whether world poses are turned back into local ones: a world x of 5 written
  // as the local x would put the crate at 10.
  parent.transform.SetPosition({5, 0, 0});
  SceneObject& crate = scene.world.CreateObject("Crate", &parent);
  crate.transform.SetLocalPosition({0, 3, 0});
  crate.AddComponent<BoxCollider>(BoxCollider::Def{.center = {0, 1, 0}});
  crate.AddComponent<RigidBody>();
  scene.Box("Floor", {5, 0, 0}, {10, 1, 10}, false);

  scene.world.StepSeconds(3.0f);

  // The collider's centre rests 0.5 above the floor's top; the object sits 1 below it.
  EXPECT_NEAR(crate.transform.Position().y, 0.0f, 0.02f);
  EXPECT_NEAR(crate.transform.Position().x, 5.0f, 1e-3f);
}

TEST(Dynamics, ScaledObjectScalesItsCollider) {
  PhysicsScene scene;
  SceneObject& box = scene.Box("Box", {0, 0, 5}, Vec3(1), false);
  box.transform.SetLocalScale({1, 1, 4});
  const auto hit = scene.physics.CastRay({.origin = {0, 0, 0}, .direction = {0, 0, 1}});
  ASSERT_TRUE(hit.has_value());
  // Scaled by 4, the box reaches 2 to each side of z 5, so its near face is at 3; unscaled it
  // would be at 4.5.
  EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
}

}  // namespace
}  // namespace platform::testing

/*
 * Checks ray casts and sphere overlaps for distance, layer masks, trigger filtering and unusable
 * input. The queries go straight to the physics world, and all but one test never step it, so
 * colliders must be found as soon as they are added or moved. Expected distances are measured to
 * the surface of a shape, not to its centre.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform::testing {
namespace {

using ::testing::UnorderedElementsAre;

// Takes names so that failures are readable. The callers compare them without regard to order.
std::vector<std::string> NamesOf(const std::vector<VolumeCollider*>& colliders) {
  std::vector<std::string> names;
  for (const VolumeCollider* collider : colliders) {
    names.push_back(collider->Owner().name);
  }
  return names;
}

// Near's front face is at 5 - 0.5 = 4.5, and its normal points back at the ray. A masked-out box
// does not block: with layer 5 alone the ray goes through Near to Far at 9.5.
TEST(Queries, RayFindsTheNearestColliderOnTheMaskedLayers) {
  PhysicsScene scene;
  scene.Box("Near", {0, 0, 5}, Vec3(1), false).SetLayer(3);
  scene.Box("Far", {0, 0, 10}, Vec3(1), false).SetLayer(5);
  const Ray ray{.origin = {0, 0, 0}, .direction = {0, 0, 1}};

  const auto any = scene.physics.CastRay(ray);
  ASSERT_TRUE(any.has_value());
  EXPECT_EQ(any->collider->Owner().name, "Near");
  EXPECT_NEAR(any->distance, 4.5f, 1e-4f);
  EXPECT_TRUE(Approximately(any->point, {0, 0, 4.5f}, 1e-4f));
  EXPECT_TRUE(Approximately(any->normal, {0, 0, -1}, 1e-4f));

  const auto masked = scene.physics.CastRay(ray, kUnbounded, {.layers = LayerBit(5)});
  ASSERT_TRUE(masked.has_value());
  EXPECT_EQ(masked->collider->Owner().name, "Far");
  EXPECT_NEAR(masked->distance, 9.5f, 1e-4f);

  EXPECT_FALSE(scene.physics.CastRay(ray, kUnbounded, {.layers = LayerBit(7)}).has_value());
}

// The wall's top is at -4000 + 0.5, which is 3999.5 away; a limit of 3000 stops short of it. The
// upward ray has no limit and still returns nothing.
TEST(Queries, UnboundedRayReachesFarAndABoundedOneStops) {
  PhysicsScene scene;
  scene.Box("Wall", {0, -4000, 0}, {10, 1, 10}, false);
  const Ray down{.origin = {0, 0, 0}, .direction = {0, -1, 0}};

  const auto hit = scene.physics.CastRay(down);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 3999.5f, 1e-2f);
  EXPECT_FALSE(scene.physics.CastRay(down, 3000.0f).has_value());
  EXPECT_FALSE(scene.physics.CastRay({.origin = {0, 0, 0}, .direction = {0, 1, 0}}).has_value());
}

TEST(Queries, RayCanLookPastTriggers) {
  PhysicsScene scene;
  scene.Box("Zone", {0, 0, 3}, Vec3(1), true);
  scene.Box("Wall", {0, 0, 6}, Vec3(1), false);
  const Ray ray{.origin = {0, 0, 0}, .direction = {0, 0, 1}};

  // Triggers are hit by default; a caller that wants solids only has to ask for it.
  EXPECT_EQ(scene.physics.CastRay(ray)->collider->Owner().name, "Zone");
  EXPECT_EQ(scene.physics.CastRay(ray, kUnbounded, {.triggers = TriggerHits::Ignore})
                ->collider->Owner()
                .name,
            "Wall");
}

// Turned upright, the wall's 0.5 thickness lies along x, so its near face is at -3 + 0.25 = -2.75.
// The pivot's up points to +x, which makes that hit -2.75 along its local y.
TEST(Queries, GroundRayAlongATurnedPivotFindsTheWallBelowIt) {
  PhysicsScene scene;
  SceneObject& wall = scene.Box("Wall", {0, 0, 0}, {20, 0.5f, 20}, false);
  wall.transform.SetLocalEuler({0, 0, 90});  // a wall standing upright, its face toward -x
  wall.transform.SetPosition({-3, 0, 0});
  SceneObject& pivot = scene.world.CreateObject("Pivot");
  pivot.transform.SetLocalEuler({0, 0, -90});  // turned so that its down points to -x

  const Vec3 down = -pivot.transform.Up();
  const auto hit = scene.physics.CastRay({.origin = pivot.transform.Position(), .direction = down});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(pivot.transform.PointToLocal(hit->point).y, -2.75f, 1e-3f);
}

// The box moves after the step and no further step runs. A query using the old place would report
// 4.5 instead of 19.5.
TEST(Queries, QueriesSeeCollidersWhereTheyAreNow) {
  PhysicsScene scene;
  SceneObject& box = scene.Box("Box", {0, 0, 5}, Vec3(1), false);
  scene.world.Step(1);
  box.transform.SetPosition({0, 0, 20});

  EXPECT_NEAR(scene.physics.CastRay({.origin = {0, 0, 0}, .direction = {0, 0, 1}})->distance, 19.5f,
              1e-3f);
  EXPECT_THAT(NamesOf(scene.physics.OverlapSphere({0, 0, 20}, 0.1f)), UnorderedElementsAre("Box"));
}

TEST(Queries, OverlapSphereFindsEveryTouchingShapeOnTheMaskedLayers) {
  PhysicsScene scene;
  scene.Box("Gate", {0, 0, 0}, {3, 2, 0.5f}, true);
  scene.Box("Plank", {0, 1.4f, 0}, {1, 0.2f, 0.2f}, false);  // 0.9 below the top: touching
  scene.Box("Distant", {2.2f, 0.5f, 0}, Vec3(0.2f), false);  // 2.1 from the centre
  scene.Sphere("Ball", {0.9f, 0.5f, 0}, 0.2f, false).SetLayer(6);
  SceneObject& capsule = scene.world.CreateObject("Post");
  capsule.transform.SetPosition({0, 0.5f, 1.5f});
  capsule.AddComponent<CapsuleCollider>(CapsuleCollider::Def{.radius = 0.1f, .axis = Axis::X});

  // From this centre the nearest points are: Gate 0 (the centre is inside it), Ball 0.9 - 0.2 =
  // 0.7, Plank 1.3 - 0.5 = 0.8, Post 1.5 - 0.1 = 1.4, Distant 2.1. Radius 1 therefore takes the
  // first three, and 1.41 just reaches Post.
  const Vec3 center{0, 0.5f, 0};
  EXPECT_THAT(NamesOf(scene.physics.OverlapSphere(center, 1.0f)),
              UnorderedElementsAre("Gate", "Plank", "Ball"));
  EXPECT_THAT(NamesOf(scene.physics.OverlapSphere(center, 1.0f, {.layers = ~LayerBit(6)})),
              UnorderedElementsAre("Gate", "Plank"));
  EXPECT_THAT(NamesOf(scene.physics.OverlapSphere(center, 1.41f)),
              UnorderedElementsAre("Gate", "Plank", "Ball", "Post"));
}

// The box is within reach of each query, so only the bad value explains an empty result. NaN needs
// its own cases because every ordered comparison with it is false, so a test such as `radius < 0`
// lets it pass.
TEST(Queries, BadInputFindsNothing) {
  PhysicsScene scene;
  scene.Box("Box", {0, 0, 0}, Vec3(1), false);
  const float nan = std::numeric_limits<float>::quiet_NaN();

  EXPECT_FALSE(scene.physics.CastRay({.origin = {0, 0, -5}, .direction = {0, 0, 0}}).has_value());
  EXPECT_FALSE(scene.physics.CastRay({.origin = {0, 0, -5}, .direction = {0, 0, 1}}, nan));
  EXPECT_TRUE(scene.physics.OverlapSphere({0, 0, 0}, nan).empty());
  EXPECT_TRUE(scene.physics.OverlapSphere({nan, 0, 0}, 1.0f).empty());
}

}  // namespace
}  // namespace platform::testing

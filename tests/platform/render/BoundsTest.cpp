/*
 * Checks the world-space boxes that renderers report, each given as a centre and a full size along
 * the world axes. A mesh renderer starts from the box of its shape, a skinned one from a box set
 * by hand, and both carry it through the object's whole transform.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace platform {
namespace {

using testing::TestWorld;

TEST(RendererBounds, EachShapeHasItsUnitBox) {
  struct Case {
    MeshKind kind;
    Vec3 size;
  };
  // Not all shapes are unit cubes: the capsule is 2 tall, the plane has no height, the quad no
  // depth, and the ring is 0.2 deep.
  const Case cases[] = {
      {MeshKind::Box, {1.0f, 1.0f, 1.0f}},      {MeshKind::Sphere, {1.0f, 1.0f, 1.0f}},
      {MeshKind::Cylinder, {1.0f, 1.0f, 1.0f}}, {MeshKind::Capsule, {1.0f, 2.0f, 1.0f}},
      {MeshKind::Plane, {1.0f, 0.0f, 1.0f}},    {MeshKind::Quad, {1.0f, 1.0f, 0.0f}},
      {MeshKind::Ring, {1.0f, 1.0f, 0.2f}},
  };
  TestWorld world;
  SceneObject& object = world.CreateObject("shape");
  object.transform.SetPosition({1.0f, 2.0f, 3.0f});
  MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
  for (const Case& c : cases) {
    // One renderer serves all cases, so the box has to follow the current mesh and not the one it
    // had first.
    renderer.mesh = c.kind;
    const Bounds box = renderer.WorldBounds();
    EXPECT_TRUE(Approximately(box.center, {1.0f, 2.0f, 3.0f}));
    EXPECT_TRUE(Approximately(box.size, c.size)) << static_cast<int>(c.kind);
  }
}

TEST(RendererBounds, RotatedScaledBoxUnderAParentGrowsToHoldItsCorners) {
  TestWorld world;
  SceneObject& parent = world.CreateObject("parent");
  parent.transform.SetPosition({10.0f, 0.0f, 0.0f});
  parent.transform.SetLocalScale({2.0f, 2.0f, 2.0f});
  SceneObject& box = world.CreateObject("box", &parent);
  box.transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
  box.transform.SetLocalScale({2.0f, 1.0f, 1.0f});
  box.transform.SetLocalEuler({0.0f, 45.0f, 0.0f});
  // The parent doubles everything: the box becomes 4 x 2 x 2, and its local y of 1 becomes 2 in
  // the world, so the centre is (10, 2, 0).
  const Bounds bounds = box.AddComponent<MeshRenderer>(MeshKind::Box).WorldBounds();
  // A 4 x 2 x 2 box turned 45 degrees about y spans (4 + 2) / sqrt(2) in x and z.
  const float span = 6.0f / std::sqrt(2.0f);
  EXPECT_TRUE(Approximately(bounds.center, {10.0f, 2.0f, 0.0f}, 1e-4f));
  EXPECT_TRUE(Approximately(bounds.size, {span, 2.0f, span}, 1e-4f));
}

TEST(RendererBounds, SkinnedRendererUsesTheDesignersBoxAndIgnoresBeingHidden) {
  TestWorld world;
  SceneObject& object = world.CreateObject("outline");
  object.transform.SetPosition({0.0f, 0.0f, 5.0f});
  object.transform.SetLocalEuler({0.0f, 0.0f, 90.0f});
  SkinnedMeshRenderer& renderer = object.AddComponent<SkinnedMeshRenderer>();
  // A quarter turn about z takes local x to world y. The centre offset (1, 0, 0) becomes (0, 1,
  // 0), which with the position gives (0, 1, 5), and the sizes 4 and 2 change places.
  renderer.localBounds = {{1.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 1.0f}};
  renderer.SetEnabled(false);
  const Bounds bounds = renderer.WorldBounds();
  EXPECT_TRUE(Approximately(bounds.center, {0.0f, 1.0f, 5.0f}, 1e-4f));
  EXPECT_TRUE(Approximately(bounds.size, {2.0f, 4.0f, 1.0f}, 1e-4f));
}

}  // namespace
}  // namespace platform

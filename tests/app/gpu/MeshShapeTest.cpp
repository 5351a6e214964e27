/*
 * Builds the mesh of each listed kind and checks its triangles' winding, its extent against the
 * promised unit bounds, its normals' length, and whether it is marked closed.
 */
#include <gtest/gtest.h>

#include "app/gpu/MeshShapes.h"
#include "platform/render/Mesh.h"

namespace app {
namespace {

using platform::MeshKind;

// Written out by hand: a new kind is tested only once it is added here.
constexpr MeshKind kKinds[] = {MeshKind::Box,     MeshKind::Sphere, MeshKind::Cylinder,
                               MeshKind::Capsule, MeshKind::Plane,  MeshKind::Quad,
                               MeshKind::Ring};

// The renderer culls by this rule, so a triangle that breaks it would vanish on screen.
TEST(MeshShapeTest, EveryTriangleTurnsAboutItsOutwardNormal) {
  for (const MeshKind kind : kKinds) {
    const MeshShape shape = MeshShape::Build(kind);
    ASSERT_FALSE(shape.indices.empty());
    ASSERT_EQ(shape.indices.size() % 3, 0u);
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
      const MeshVertex& a = shape.vertices.at(shape.indices[i]);
      const MeshVertex& b = shape.vertices.at(shape.indices[i + 1]);
      const MeshVertex& c = shape.vertices.at(shape.indices[i + 2]);
      // The cross product points to the side from which a, b, c run counter-clockwise. With a at
      // the origin, b at (1,0,0) and c at (0,1,0) it is (0,0,1); normals of (0,0,1) then give a
      // dot product of 3. Zero is allowed, so triangles collapsed to a line, as can occur at a
      // pole, pass.
      const platform::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      EXPECT_GE(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
          << "shape " << static_cast<int>(kind) << " triangle " << i / 3;
    }
  }
}

TEST(MeshShapeTest, FillsTheBoxItsBoundsPromise) {
  for (const MeshKind kind : kKinds) {
    const MeshShape shape = MeshShape::Build(kind);
    // Starts as a point on the mesh, not at the origin, so the box holds nothing but real
    // vertices.
    platform::Bounds drawn{shape.vertices.front().position, platform::Vec3(0.0f)};
    for (const MeshVertex& vertex : shape.vertices) {
      drawn.Encapsulate(vertex.position);
      EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
    const platform::Bounds promised = platform::UnitBounds(kind);
    EXPECT_TRUE(platform::Approximately(drawn.Min(), promised.Min(), 1e-4f))
        << "shape " << static_cast<int>(kind);
    EXPECT_TRUE(platform::Approximately(drawn.Max(), promised.Max(), 1e-4f))
        << "shape " << static_cast<int>(kind);
  }
}

TEST(MeshShapeTest, OnlyThePlaneAndQuadAreOpen) {
  for (const MeshKind kind : kKinds) {
    EXPECT_EQ(MeshShape::Build(kind).closed, kind != MeshKind::Plane && kind != MeshKind::Quad);
  }
}

}  // namespace
}  // namespace app

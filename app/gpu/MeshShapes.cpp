/*
 * Builds the vertices and 16-bit indices of each built-in shape from three kinds of parts: flat
 * quads, wrapped grids and discs. Each helper appends to the shape and offsets its indices by the
 * vertices already there, so parts can be combined freely. The helpers need not care about
 * winding, because Build finishes by passing the result through OrientOutward, which relies on the
 * vertex normals pointing outward.
 */
#include "app/gpu/MeshShapes.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

using platform::Vec3;

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// u and v are the full edges, so the corners lie half of each from the centre. The normal is
// cross(u, v): swapping the two turns the quad to face the other way. They must not be parallel,
// or there is no normal.
void AddQuad(MeshShape& shape, Vec3 center, Vec3 u, Vec3 v) {
  const auto first = static_cast<std::uint16_t>(shape.vertices.size());
  const Vec3 normal = glm::normalize(glm::cross(u, v));
  for (const auto& [su, sv] :
       {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
    shape.vertices.push_back({center + u * su + v * sv, normal});
  }
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    shape.indices.push_back(static_cast<std::uint16_t>(first + i));
  }
}

// A grid of rows x columns cells whose vertex (row, column) `place` makes; columns wrap.
template <class Place>
void AddWrappedGrid(MeshShape& shape, int rows, int columns, Place place) {
  const auto first = static_cast<std::uint16_t>(shape.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    // The loop runs to columns inclusive, so the seam has two sets of vertices at the same place.
    // Triangles then never have to index back to column 0.
    for (int column = 0; column <= columns; ++column) {
      shape.vertices.push_back(place(row, column));
    }
  }
  const int stride = columns + 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 16 columns the stride is 17, so the cell at row 1, column 2 has a = 19 and gives the
      // triangles 19, 36, 20 and 20, 36, 37.
      const int a = row * stride + column;
      for (const int i : {a, a + stride, a + 1, a + 1, a + stride, a + stride + 1}) {
        shape.indices.push_back(static_cast<std::uint16_t>(first + i));
      }
    }
  }
}

// A fan around a centre vertex. The rim's first point is repeated at the end, which the last
// triangle uses as i + 2. The fan winds to face down whatever the normal, so OrientOutward turns
// the triangles of an upward disc.
void AddDisc(MeshShape& shape, float y, Vec3 normal, int segments) {
  const auto center = static_cast<std::uint16_t>(shape.vertices.size());
  shape.vertices.push_back({{0.0f, y, 0.0f}, normal});
  for (int i = 0; i <= segments; ++i) {
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
    shape.vertices.push_back({{0.5f * std::cos(angle), y, 0.5f * std::sin(angle)}, normal});
  }
  for (int i = 0; i < segments; ++i) {
    for (const int k : {0, i + 1, i + 2}) {
      shape.indices.push_back(static_cast<std::uint16_t>(center + k));
    }
  }
}

// A sphere of radius 0.5 whose upper half is raised and lower half lowered by `stretch`:
// 0 gives the sphere, 0.5 the capsule. The equator ring is doubled so the halves can part.
void AddStretchedSphere(MeshShape& shape, float stretch) {
  constexpr int kHalfRows = 8;
  constexpr int kColumns = 16;
  const auto vertex = [stretch](int row, int column) {
    // Rows 0..kHalfRows run from the top pole to the equator; the rest from there down.
    const bool upper = row <= kHalfRows;
    // Rows 8 and 9 both map to ring 8, the equator, one shifted up and the other down. For the
    // capsule the cells between them form the straight wall, and the height runs from -1 to 1; for
    // the sphere they have no area.
    const int ring = upper ? row : row - 1;
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / (2 * kHalfRows);
    const float azimuth = kTau * static_cast<float>(column) / kColumns;
    const Vec3 normal{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                      std::sin(polar) * std::sin(azimuth)};
    return MeshVertex{normal * 0.5f + Vec3(0.0f, upper ? stretch : -stretch, 0.0f), normal};
  };
  AddWrappedGrid(shape, 2 * kHalfRows + 1, kColumns, vertex);
}

// Turns any triangle that faces inward, so the winding rule holds whatever the builders did.
void OrientOutward(MeshShape& shape) {
  for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    const MeshVertex& a = shape.vertices[shape.indices[i]];
    const MeshVertex& b = shape.vertices[shape.indices[i + 1]];
    const MeshVertex& c = shape.vertices[shape.indices[i + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // Swapping two indices reverses the triangle's turn. A triangle without area, such as those in
    // the sphere's doubled equator, gives 0 and is left alone.
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) {
      std::swap(shape.indices[i + 1], shape.indices[i + 2]);
    }
  }
}

}  // namespace

MeshShape MeshShape::Build(platform::MeshKind kind) {
  using platform::MeshKind;
  // Low-poly on purpose: every triangle of every instance passes the software rasterizer's one
  // geometry thread, and flat-coloured round shapes read the same with fewer sides.
  constexpr int kSegments = 16;
  MeshShape shape;
  switch (kind) {
    case MeshKind::Box:
      // For the x axis, u is y and v is z, so cross(u, v) points along +x; the opposite face swaps
      // them to point along -x. Faces share no vertices, which keeps the normals flat and the
      // edges hard.
      for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}) {
        const Vec3 u{axis.z, axis.x, axis.y};
        const Vec3 v = glm::cross(axis, u);
        AddQuad(shape, axis * 0.5f, u, v);
        AddQuad(shape, axis * -0.5f, v, u);
      }
      break;
    case MeshKind::Sphere:
      AddStretchedSphere(shape, 0.0f);
      break;
    case MeshKind::Capsule:
      AddStretchedSphere(shape, 0.5f);
      break;
    case MeshKind::Cylinder:
      // The wall has only a top and a bottom row. The discs bring their own rim vertices, because
      // the normals there point up or down instead of sideways.
      AddWrappedGrid(shape, 1, kSegments, [](int row, int column) {
        const float angle = kTau * static_cast<float>(column) / kSegments;
        const Vec3 normal{std::cos(angle), 0.0f, std::sin(angle)};
        return MeshVertex{normal * 0.5f + Vec3(0.0f, row == 0 ? 0.5f : -0.5f, 0.0f), normal};
      });
      AddDisc(shape, 0.5f, {0.0f, 1.0f, 0.0f}, kSegments);
      AddDisc(shape, -0.5f, {0.0f, -1.0f, 0.0f}, kSegments);
      break;
    case MeshKind::Plane:
      // cross(z, x) is +y, so the plane faces up; the quad below uses cross(y, x) and faces -z.
      AddQuad(shape, Vec3(0.0f), {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f});
      shape.closed = false;
      break;
    case MeshKind::Quad:
      AddQuad(shape, Vec3(0.0f), {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
      shape.closed = false;
      break;
    case MeshKind::Ring: {
      constexpr int kTube = 8;
      // The tube's centre line is pulled in by the tube's radius, so the ring's outer edge lies
      // exactly at 0.5.
      constexpr float kMajor = 0.5f - platform::kRingTubeRadius;
      AddWrappedGrid(shape, kSegments * 2, kTube, [](int row, int column) {
        const float around = kTau * static_cast<float>(row) / (kSegments * 2);
        const float tube = kTau * static_cast<float>(column) / kTube;
        const Vec3 outward{std::cos(around), std::sin(around), 0.0f};
        // The tube's circle lies in the plane of the outward direction and z: at tube angle 0 the
        // normal points away from the ring's centre, a quarter turn later along +z.
        const Vec3 normal = outward * std::cos(tube) + Vec3(0.0f, 0.0f, std::sin(tube));
        return MeshVertex{outward * kMajor + normal * platform::kRingTubeRadius, normal};
      });
      break;
    }
  }
  OrientOutward(shape);
  return shape;
}

}  // namespace app

#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace app {

struct MeshVertex {
  platform::Vec3 position;
  platform::Vec3 normal;
};

// The triangles of one built-in shape, at the sizes Mesh.h gives. Every triangle turns
// counter-clockwise about its outward normal by the right-hand rule (a, b, c with
// cross(b - a, c - a) pointing out).
struct MeshShape {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
  // Closed shapes show only their outside; open ones (plane, quad) both faces.
  bool closed = true;

  static MeshShape Build(platform::MeshKind kind);
};

}  // namespace app

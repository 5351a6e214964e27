/*
 * Gives each built-in shape its box centred on the origin in local units, with full sizes rather
 * than half extents.
 */
#include "platform/render/Mesh.h"

namespace platform {

Bounds UnitBounds(MeshKind kind) {
  switch (kind) {
    case MeshKind::Box:
    case MeshKind::Sphere:
    case MeshKind::Cylinder:
      return {Vec3(0.0f), Vec3(1.0f)};
    case MeshKind::Capsule:
      return {Vec3(0.0f), Vec3(1.0f, 2.0f, 1.0f)};
    case MeshKind::Plane:
      return {Vec3(0.0f), Vec3(1.0f, 0.0f, 1.0f)};
    case MeshKind::Quad:
      return {Vec3(0.0f), Vec3(1.0f, 1.0f, 0.0f)};
    // The tube radius of 0.1 makes the ring 0.2 deep.
    case MeshKind::Ring:
      return {Vec3(0.0f), Vec3(1.0f, 1.0f, 2.0f * kRingTubeRadius)};
  }
  return {Vec3(0.0f), Vec3(1.0f)};
}

}  // namespace platform

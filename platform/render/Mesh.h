#pragma once

#include "platform/math/Geometry.h"

namespace platform {

// The shapes the program knows how to draw. Each is centred on its object's origin; sizes are
// in the object's local units before its scale:
//   Box       1 x 1 x 1
//   Sphere    diameter 1
//   Cylinder  diameter 1, height 1, along y
//   Capsule   diameter 1, height 2 (caps included), along y
//   Plane     1 x 1 in x and z, facing +y, no thickness
//   Quad      1 x 1 in x and y, facing -z (towards a camera looking along +z), no thickness
//   Ring      a torus in x and y around the z axis: outer diameter 1, tube diameter 0.2
enum class MeshKind { Box, Sphere, Cylinder, Capsule, Plane, Quad, Ring };

// The ring's tube radius; the program builds the torus with it so drawing and bounds agree.
inline constexpr float kRingTubeRadius = 0.1f;

// The local box that holds the whole shape.
Bounds UnitBounds(MeshKind kind);

}  // namespace platform

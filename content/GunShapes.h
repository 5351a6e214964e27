#pragma once

#include <array>
#include <span>

#include "platform/math/Geometry.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace Korvane::Content {

// One part of a gun's model, in gun units, barrels along the model's -z.
struct GunPart {
  enum class Finish { Paint, Metal, Menace };  // the tier's colour, dark metal, red

  const char* name;
  platform::MeshKind mesh;
  Finish finish;
  platform::Vec3 position;
  platform::Vec3 scale;
  platform::Vec3 euler{0.0f};
};

// A weapon tier's gun: a shape a player knows (pistol, submachine gun, rifle, minigun, rocket
// launcher) in a colour of its own. Its main coloured piece is named "Frame", its barrels
// "Barrel N".
struct GunShape {
  const char* name;
  platform::Color color;
  std::span<const GunPart> parts;
  float muzzleZ;    // where the shots leave
  float ringZ;      // where the power ring sits around the barrels
  float ringWidth;  // the ring's outer width
  float top;        // the highest point of the gun, for the power label over it
  float halfWidth;  // half the gun's width, for the power rings beside it
};

// The five tiers, weakest first.
const std::array<GunShape, 5>& GunShapes();

}  // namespace Korvane::Content

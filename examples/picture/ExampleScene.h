#pragma once

#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/math/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace examples {

// The small 3D set the examples share: a camera behind and above the origin looking a little
// down, its director told the picture's size, and a grey ground.
void AddCameraAndGround(platform::World& world);

// A material of one colour.
std::shared_ptr<platform::Material> Colored(platform::Color color);

// An object drawn as `mesh` in one colour, at `position` with `scale`.
platform::SceneObject& AddShape(platform::World& world, std::string name, platform::MeshKind mesh,
                                platform::Vec3 position, platform::Vec3 scale,
                                platform::Color color);

}  // namespace examples

#pragma once

#include <memory>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Geometry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldText.h"

// Small builders for the low-poly models of the level pieces, the runner and the shots: shapes
// from the engine's meshes, world text and world canvases. Children take their parent's layer.
namespace Korvane::Content::MeshParts {

using MaterialRef = std::shared_ptr<platform::Material>;

MaterialRef Paint(std::string name, platform::Color color);

// One built-in shape placed in its parent.
struct Shape {
  platform::MeshKind mesh = platform::MeshKind::Box;
  platform::Vec3 position{0.0f};
  platform::Vec3 scale{1.0f};
  platform::Vec3 euler{0.0f};
};

// A flat cylinder with its faces toward -z and +z: a coin, a dial, a target board.
Shape Disc(platform::Vec3 position, float diameter, float depth);
// Part k of `parts` boxes set round the z axis, counted from the bottom, the middle of their
// `thickness` at `radius`, reaching from `zFrom` to `zTo`: a tube wall or a thin hoop.
Shape ArcPart(int k, int parts, float radius, float thickness, float zFrom, float zTo);

// An empty child at `position`.
platform::SceneObject& AddObject(platform::World& world, std::string name,
                                 platform::SceneObject& parent,
                                 platform::Vec3 position = platform::Vec3(0.0f));
platform::MeshRenderer& AddMesh(platform::World& world, std::string name,
                                const MaterialRef& material, platform::SceneObject& parent,
                                const Shape& shape);
// A line of world text facing -z, at `position` of its parent.
platform::WorldText& AddWorldText(platform::World& world, std::string name,
                                  platform::SceneObject& parent, platform::Vec3 position,
                                  std::string text, float lineHeight, platform::Color color);
// A world canvas facing -z, `size` canvas units of `unit` world units each.
platform::SceneObject& AddWorldCanvas(platform::World& world, std::string name,
                                      platform::SceneObject& parent, platform::Vec3 position,
                                      platform::Vec2 size, float unit);
// The soft disc on the track below a piece, `radius` wide at the piece's scale.
void AddShadow(platform::SceneObject& object, float radius);

}  // namespace Korvane::Content::MeshParts

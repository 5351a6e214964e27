/*
 * Makes the materials, placements and child objects that low-poly models are put together from.
 * Disc and ArcPart only compute a Shape and touch no world; AddMesh turns such a Shape into an
 * object with a renderer. Meshes, world texts and world canvases all go through AddObject, so they
 * get their layer and local position in one place. The layer is read from the parent at that
 * moment, so set the parent's layer before adding children.
 */
#include "content/MeshParts.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/render/BlobShadow.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UiCanvas.h"

namespace Korvane::Content::MeshParts {

using platform::SceneObject;
using platform::Vec3;
using platform::World;

namespace {

// Dark enough to ground a piece on the mid-gray track without hiding lane marks.
constexpr float kShadowOpacity = 0.35f;

}  // namespace

// Each call makes a new material, even for a repeated name; to share one between parts, keep the
// returned reference and pass it to each AddMesh.
MaterialRef Paint(std::string name, platform::Color color) {
  return std::make_shared<platform::Material>(std::move(name), color);
}

// The depth goes into the y scale because the cylinder stands along y until the quarter turn about
// x lays that axis along z.
Shape Disc(Vec3 position, float diameter, float depth) {
  return {.mesh = platform::MeshKind::Cylinder,
          .position = position,
          .scale = {diameter, depth, diameter},
          .euler = {90.0f, 0.0f, 0.0f}};
}

// Needs at least three parts, since the width formula breaks down below that. With radius 2,
// thickness 0.2 and 8 parts, each box is 2 × 2.1 × tan(22.5°), about 1.74, wide.
Shape ArcPart(int k, int parts, float radius, float thickness, float zFrom, float zTo) {
  const float turn = 360.0f * static_cast<float>(k) / static_cast<float>(parts);
  const float radians = turn * std::numbers::pi_v<float> / 180.0f;
  // Wide enough at the outer face that neighbours meet without a gap.
  const float width = 2.0f * (radius + thickness * 0.5f) *
                      std::tan(std::numbers::pi_v<float> / static_cast<float>(parts));
  // Part 0 sits at (0, -radius) and the count moves toward +x first: part 1 of 4 has turn 90 and
  // sits at (radius, 0). The same turn, in degrees, rotates the box so that its thickness stays
  // along the radius.
  return {
      .position = {radius * std::sin(radians), -radius * std::cos(radians), (zFrom + zTo) * 0.5f},
      .scale = {width, thickness, zTo - zFrom},
      .euler = {0.0f, 0.0f, turn}};
}

SceneObject& AddObject(World& world, std::string name, SceneObject& parent, Vec3 position) {
  SceneObject& object = world.CreateObject(std::move(name), &parent);
  object.SetLayer(parent.Layer());
  object.transform.SetLocalPosition(position);
  return object;
}

platform::MeshRenderer& AddMesh(World& world, std::string name, const MaterialRef& material,
                                SceneObject& parent, const Shape& shape) {
  SceneObject& object = AddObject(world, std::move(name), parent, shape.position);
  object.transform.SetLocalScale(shape.scale);
  object.transform.SetLocalEuler(shape.euler);
  auto& renderer = object.AddComponent<platform::MeshRenderer>(shape.mesh);
  renderer.SetSharedMaterials({material});
  return renderer;
}

platform::WorldText& AddWorldText(World& world, std::string name, SceneObject& parent,
                                  Vec3 position, std::string text, float lineHeight,
                                  platform::Color color) {
  SceneObject& object = AddObject(world, std::move(name), parent, position);
  auto& label = object.AddComponent<platform::WorldText>(std::move(text));
  label.lineHeight = lineHeight;
  label.color = color;
  return label;
}

SceneObject& AddWorldCanvas(World& world, std::string name, SceneObject& parent, Vec3 position,
                            platform::Vec2 size, float unit) {
  SceneObject& canvas = AddObject(world, std::move(name), parent, position);
  // The scale converts canvas units to the parent's units: a 150 by 86 canvas at 0.0028 comes out
  // about 0.42 by 0.24.
  canvas.transform.SetLocalScale({unit, unit, unit});
  canvas.AddComponent<platform::ScreenRect>(platform::RectLayout{.sizeDelta = size});
  platform::UiCanvas::AddTo(canvas, {.space = platform::CanvasSpace::World});
  return canvas;
}

void AddShadow(SceneObject& object, float radius) {
  object.AddComponent<platform::BlobShadow>(radius, kShadowOpacity);
}

}  // namespace Korvane::Content::MeshParts

/*
 * Turns a table of placeholder pieces into named templates in the resource store. Registering
 * creates the materials and stores one builder per table row; the scene objects come into being
 * only when a builder runs with a world. A new row is enough to add a piece, and its name serves
 * as template name, object name and last part of the resource path.
 */
#include "content/LevelPieces.h"

#include <fmt/format.h>

#include "content/MeshParts.h"
#include "platform/core/Template.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Korvane::Content {

namespace {

using platform::Color;
using platform::MeshKind;

struct PieceDef {
  const char* name;
  MeshKind mesh;
  Color color;
  // A cap on top, as the piece's first child, for layouts to place.
  bool capped;
};

constexpr PieceDef kPieces[] = {
    {"Road", MeshKind::Box, {0.42f, 0.45f, 0.5f, 1.0f}, false},
    {"Block", MeshKind::Box, {0.95f, 0.55f, 0.2f, 1.0f}, false},
    {"Pillar", MeshKind::Cylinder, {0.9f, 0.9f, 0.92f, 1.0f}, true},
};
constexpr Color kCapColor{0.3f, 0.75f, 0.95f, 1.0f};

}  // namespace

void RegisterLevelPieces(platform::ResourceStore& resources) {
  const MeshParts::MaterialRef cap = MeshParts::Paint("PillarCap", kCapColor);
  for (const PieceDef& piece : kPieces) {
    // Made outside the builder and captured by value, so the builder holds its own reference after
    // this loop ends and passes on the same material however often it runs.
    const MeshParts::MaterialRef material = MeshParts::Paint(piece.name, piece.color);
    resources.Add(
        fmt::format("{}/{}", kPieceFolder, piece.name),
        platform::MakeTemplate(
            piece.name, [piece, material, cap](platform::World& world) -> platform::SceneObject& {
              platform::SceneObject& root = world.CreateObject(piece.name);
              root.AddComponent<platform::MeshRenderer>(piece.mesh).SetSharedMaterials({material});
              if (piece.capped) {
                MeshParts::AddMesh(world, "Cap", cap, root,
                                   {.mesh = MeshKind::Sphere, .position = {0.0f, 1.0f, 0.0f}});
              }
              return root;
            }));
  }
}

}  // namespace Korvane::Content

#include "content/LevelPieces.h"

#include <fmt/format.h>

#include <memory>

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

platform::SceneObject& AddShape(platform::World& world, const char* name, MeshKind mesh,
                                const std::shared_ptr<platform::Material>& material,
                                platform::SceneObject* parent) {
  platform::SceneObject& object = world.CreateObject(name, parent);
  object.AddComponent<platform::MeshRenderer>(mesh).SetSharedMaterials({material});
  return object;
}

}  // namespace

void RegisterLevelPieces(platform::ResourceStore& resources) {
  const auto cap = std::make_shared<platform::Material>("PillarCap", kCapColor);
  for (const PieceDef& piece : kPieces) {
    const auto material = std::make_shared<platform::Material>(piece.name, piece.color);
    resources.Add(
        fmt::format("{}/{}", kPieceFolder, piece.name),
        platform::MakeTemplate(
            piece.name, [piece, material, cap](platform::World& world) -> platform::SceneObject& {
              platform::SceneObject& root =
                  AddShape(world, piece.name, piece.mesh, material, nullptr);
              if (piece.capped) {
                AddShape(world, "Cap", MeshKind::Sphere, cap, &root)
                    .transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
              }
              return root;
            }));
  }
}

}  // namespace Korvane::Content

#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws one of the built-in shapes at its object's placement.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(MeshKind kind) : mesh(kind) {}

  MeshKind mesh = MeshKind::Box;

  Bounds WorldBounds() const override;
};

}  // namespace platform

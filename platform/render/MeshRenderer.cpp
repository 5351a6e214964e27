/*
 * Bounds a built-in shape by carrying its unit box into world space.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"

namespace platform {

Bounds MeshRenderer::WorldBounds() const {
  return TransformBounds(UnitBounds(mesh), Owner().transform.LocalToWorld());
}

}  // namespace platform

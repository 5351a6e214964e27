/*
 * Bounds a model by carrying its configured local box into world space.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/SceneObject.h"

namespace platform {

Bounds SkinnedMeshRenderer::WorldBounds() const {
  return TransformBounds(localBounds, Owner().transform.LocalToWorld());
}

}  // namespace platform

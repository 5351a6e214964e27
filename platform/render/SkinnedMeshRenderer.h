#pragma once

#include <string>

#include "platform/render/Renderer.h"

namespace platform {

// A deformable model the program draws by name. The engine does no skinning: it keeps the
// designer's box around every pose (in the object's local space) for bounds.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::string model;
  Bounds localBounds{Vec3(0.0f), Vec3(1.0f)};

  Bounds WorldBounds() const override;
};

}  // namespace platform

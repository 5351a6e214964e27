#pragma once

#include "platform/math/Math.h"

namespace platform {

class SceneObject;

// Where a spawned instance goes: at a world position and rotation under `parent`, or (without
// a pose) at the template's own local placement under `parent`. A null parent is the scene
// root.
struct SpawnPlacement {
  bool hasPose = false;
  Vec3 position{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  SceneObject* parent = nullptr;
};

}  // namespace platform

#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace Korvane::Extentions {

// Two hand-made movement helpers, independent of the engine's tween service.
class Tween {
 public:
  Tween() = delete;

  // A routine that carries `self` from where it is to `target` along a spherical path (about
  // the world origin) over `time` seconds of game time, detached from its parent meanwhile,
  // then attaches it to `target` where it stands, without a final jump. It ends early, at
  // its next step, if `self` is destroyed; a vanished target also ends it. Start it with
  // Component::StartRoutine.
  static platform::Routine LinearTween(platform::Transform& self, platform::Transform& target,
                                       float time);
  // Moves `self` toward `target` by `speed` × frame time, landing exactly on it when closer;
  // meant to be called once per frame.
  static void Follow(platform::Transform& self, platform::Transform& target, float speed,
                     bool lookAt);
};

}  // namespace Korvane::Extentions

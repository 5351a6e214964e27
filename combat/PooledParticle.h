#pragma once

#include "platform/core/Component.h"

namespace Korvane {

// A particle effect handed out by the object pool: each spawn plays it from the start and
// sends it back to its pool once its last particle has died, so repeated bursts reuse a few
// copies instead of piling up in the scene.
class PooledParticle : public platform::Component {
 public:
  void OnSpawned() override;
};

}  // namespace Korvane

#pragma once

#include "level_objects/ObstacleData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Korvane {

// An obstacle that animates itself from its start: the kind in `Data` picks the animation,
// on `cylindirTR` or `sawTR`. The runner's contact rule finds this component on the parent of
// the struck collider and counts its run-ins in `obstacleHit`.
class ObstacleController : public platform::Component {
 public:
  platform::Ref<platform::SceneObject> sawTR;       // its transform
  platform::Ref<platform::SceneObject> cylindirTR;  // its transform
  float obstacleHit = 0.0f;
  ObstacleData Data;

  // One full turn about local y every 2 s, endless.
  void Sylindir();
  // One full turn about local z every 2 s, endless.
  void Saw();
  // The saw's spin while it travels between local x -1 and 1 and back, 3 s each way.
  void SawLine();

  void OnStart() override;
};

}  // namespace Korvane

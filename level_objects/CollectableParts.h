#pragma once

#include <vector>

#include "combat/ShotTarget.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"

namespace Korvane {

// A collectable: a stack of ring pieces on the collider a shot hits. Each hit knocks the front
// piece off; it slides to the tunnel's axis, flies into the tunnel's finish gate and there
// gives the tunnel one XP, while the pieces behind it close up one slot.
class CollectableParts : public ScoringShotTarget {
 public:
  static constexpr float kTurnSeconds = 0.15f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kFlightSpeed = 5.0f;  // units per second
  static constexpr float kGateDrop = 0.5f;     // the first leg arrives this far below the gate
  static constexpr float kCloseSeconds = 0.05f;
  static constexpr float kCloseInterval = 0.1f;

  // Each slot's local position, recorded when the component starts.
  std::vector<platform::Vec3> position;
  // The pieces still on the stack, front first (their transforms, through their objects).
  std::vector<platform::Ref<platform::SceneObject>> collectablePartList;
  // The running close-up routine; null when none.
  platform::RoutineHandle cor;

  // A shot's hit. Nothing happens while the runner is in no wide tunnel, or once the stack is
  // empty (a second shot of the same physics step).
  void HitPart();
  void TakeShot(const ProjectileController& shot) override;
  // Starts the close-up again from the front.
  void HitConnect();
  platform::Routine MoveBehaviourCollectablePiece();

  void OnStart() override;
};

}  // namespace Korvane

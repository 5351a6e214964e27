#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Finger.h"
#include "states/State.h"

namespace Korvane {
class WideTunnel;
}

namespace Korvane::PlayerController {

class PlayerControllerSM;

// The runner inside a wide tunnel. The character hangs on the tunnel's pivot, which travels
// along the tunnel's axis at `moveSpeed`; drags turn the pivot about that axis within 0 .. 240
// degrees, and a ray down from the pivot keeps the character at the wall's height. On entry
// the level ahead is pushed on, the tunnel reshapes itself and the weapon fires the tunnel
// shot. A tunnel contact that ends more than 2 s after entry adds the tunnel's level to the
// power and hands back to Move, the character jumping down to the track.
class CircularMovement : public Tools::States::State {
 public:
  // Level objects this far ahead of the character or more are pushed on; nearer ones are left
  // behind in the world.
  static constexpr float kCullDistance = 5.0f;
  static constexpr float kPushPerSegment = 2.5f;
  static constexpr float kPushSpeed = 25.0f;  // units per second
  static constexpr float kTunnelSpeed = 1.5f;
  static constexpr float kRunSpeed = 3.0f;
  static constexpr float kTunnelOffset = -0.45f;
  static constexpr float kGroundDivisor = 2.4f;
  static constexpr float kMinAngle = 0.0f;
  static constexpr float kMaxAngle = 240.0f;
  static constexpr float kExitAfter = 2.0f;  // seconds; strictly more
  static constexpr float kSettleSeconds = 0.15f;
  static constexpr float kLandAhead = 1.5f;
  static constexpr float kJumpHeight = 1.35f;
  static constexpr float kJumpSeconds = 0.4f;
  static constexpr float kStackElementInterval = 0.1f;

  CircularMovement(PlayerControllerSM& playerControllerSM, platform::SceneObject& pivotTR,
                   WideTunnel& wideTunnel);

  PlayerControllerSM& playerControllerSM;
  platform::Ref<platform::SceneObject> targetParentPivotTR;
  platform::Ref<WideTunnel> wideTunnel;
  float exitTime = 0.0f;
  int circleIndex = 0;
  int index = 0;
  platform::Ref<platform::SceneObject> currentGround;

  std::string_view Name() const override { return "CircularMovement"; }
  void OnStart() override;
  void OnUpdate() override;
  void OnStop() override;
  void OnOverlapEnter(platform::Collider& other) override;
  void OnOverlapExit(platform::Collider& other) override;
  void OnDestroyed() override;

  // Steering: the finger's horizontal screen delta, as Move measures it, turns the pivot about
  // its z axis.
  void HandleFingerTap(const platform::Finger& finger);
  // The rings popping out after the tunnel. It refers to the controller only, so it runs on
  // the controller and outlives this state.
  platform::Routine WeaponAnimation();
  // Gives each object of `list`, in order, a new stack element, 0.1 s apart.
  static platform::Routine StackElementMove(std::vector<platform::Ref<platform::SceneObject>> list);

 private:
  void CullObjects();
  void MoveLevelObject();
  void TunnelElementSet();
  void PlayerSettingsSet();
  void FollowGround();

  platform::Connection steering_;
};

}  // namespace Korvane::PlayerController

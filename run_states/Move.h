#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Finger.h"
#include "states/State.h"

namespace Korvane {
class SpeedModifier;
}

namespace Korvane::PlayerController {

class PlayerControllerSM;

// The runner: moves the character forward at `moveSpeed`, steers it by finger drags within
// the swipe bounds, and dispatches every trigger contact of the character, first match only:
// wide tunnels (to CircularMovement), the "Finish" trigger, finish capsules (to Stop, with the
// high-score record), obstacles, money pickups and speed zones.
class Move : public Tools::States::State {
 public:
  // The speed that speed zones multiply or divide, and that leaving one restores.
  static constexpr float kBaseSpeed = 2.5f;
  static constexpr float kObstacleShake = 1.75f;
  static constexpr float kKnockBack = 3.0f;
  static constexpr float kKnockBackSeconds = 1.25f;

  explicit Move(PlayerControllerSM& player) : playerControllerSM(player) {}

  PlayerControllerSM& playerControllerSM;
  // Side of the next money text: 0 right, 1 left; flips at every pickup.
  int numberOfSide = 0;
  int obstacleHitCounter = 0;
  platform::Ref<platform::SceneObject> targetObstacleGO;

  std::string_view Name() const override { return "Move"; }
  void OnStart() override;
  void OnUpdate() override;
  void OnStop() override;
  void OnOverlapEnter(platform::Collider& other) override;
  void OnOverlapExit(platform::Collider& other) override;
  void OnDestroyed() override;

  // Steering: the finger's horizontal screen delta, in pixels of the HUD's reference width and
  // scaled by a fixed 1/60 s and `sensivity`, moves the character's local x within the swipe
  // bounds.
  void HandleFingerTap(const platform::Finger& finger);

 private:
  bool WideTunnelContact(platform::SceneObject& other);
  bool FinishTrigger(platform::SceneObject& other);
  bool FinishCapsuleContact(platform::SceneObject& other);
  bool ObstacleContact(platform::SceneObject& other);
  bool MoneyContact(platform::SceneObject& other);
  bool SpeedZoneContact(platform::SceneObject& other);
  void RecordHighScore(int row);

  platform::Connection steering_;
  // Zones whose multiplier sets no speed, warned about once each.
  std::vector<platform::Ref<SpeedModifier>> unusableZones_;
};

}  // namespace Korvane::PlayerController

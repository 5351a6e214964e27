#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/feedback/FeedbackPlayer.h"

namespace Korvane {
class FinishCapsule;
class ObstacleController;
namespace PlayerController {
class PlayerControllerSM;
}  // namespace PlayerController
namespace Tools::SpinWheel {
class Handle;
}  // namespace Tools::SpinWheel
}  // namespace Korvane

namespace Korvane::Content {

// The answers of feel to moments the game's rules play no named feedback for: a gate that
// helps or hurts, the runner speeding up, an obstacle hit, a capsule burst, a new weapon tier,
// an upgrade bought and the wheel's pointer passing a segment of another multiplier. It only
// watches what the game's components already change (the runner's values and speed, the
// obstacles' hit counts, the capsules' bursts, the wheel's multiplier, the upgrade event) and
// plays its players; no rule reads it. Several moments of one kind in a frame play once.
class GameSounds : public platform::Component {
 public:
  platform::Ref<platform::FeedbackPlayer> gateHelps;
  platform::Ref<platform::FeedbackPlayer> gateHurts;
  platform::Ref<platform::FeedbackPlayer> speedUp;
  platform::Ref<platform::FeedbackPlayer> obstacleHit;
  platform::Ref<platform::FeedbackPlayer> capsuleBurst;
  platform::Ref<platform::FeedbackPlayer> weaponTier;
  platform::Ref<platform::FeedbackPlayer> upgradeBought;
  platform::Ref<platform::FeedbackPlayer> wheelTick;

  void OnStart() override;
  void OnFrame() override;

 private:
  // The level's pieces exist once its run starts; gathered then, once per level.
  void GatherLevel();
  // Room for what GatherLevel keeps, made in the scene's first frame, once the level is built.
  void MakeRoom();
  void WatchRunner(const PlayerController::PlayerControllerSM& runner, bool running);
  void WatchLevel();
  void WatchWheel();

  bool gathered_ = false;
  bool roomMade_ = false;
  bool runnerSeen_ = false;
  int weaponLevel_ = 0;
  float fireRate_ = 0.0f;
  float fireRange_ = 0.0f;
  float moveSpeed_ = 0.0f;
  float obstacleHits_ = 0.0f;
  int bursts_ = 0;
  float multiplier_ = 0.0f;
  std::vector<platform::Ref<ObstacleController>> obstacles_;
  std::vector<platform::Ref<FinishCapsule>> capsules_;
  platform::Ref<Tools::SpinWheel::Handle> handle_;
};

}  // namespace Korvane::Content

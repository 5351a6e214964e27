/*
 * Drives the ordinary run: updates carry the runner forward along its local z, while finger drags
 * shift its local x within the swipe bounds. A new overlap goes through an ordered list of contact
 * methods, where returning true means the object was recognised and ends the search, even if
 * nothing else was done. Contacts act through the shared controller, by changing its speed,
 * cameras or position, or by replacing this state with CircularMovement or Stop. The bounds come
 * from the controller's initial copies, which must be set before this state starts.
 */
#include "run_states/Move.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "combat/WeaponController.h"
#include "economy/FinishCapsule.h"
#include "economy/FinishSlot.h"
#include "economy/FinishSlotMultiplier.h"
#include "foundation/CORE.h"
#include "level_objects/Money.h"
#include "level_objects/ObstacleController.h"
#include "level_objects/SpeedModifier.h"
#include "level_objects/WideTunnel.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/PreferenceKeys.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/services/PreferenceStore.h"
#include "platform/tween/TweenEngine.h"
#include "player/FloatingMoneyText.h"
#include "player/PlayerControllerSM.h"
#include "player/ScenePart.h"
#include "player/SteeringDrag.h"
#include "run_states/CircularMovement.h"
#include "run_states/Stop.h"

namespace Korvane::PlayerController {

namespace {
constexpr float kObstacleDropY = -4.0f;
constexpr float kObstacleDropSeconds = 1.0f;
// Compared with the count after the current hit has been added, so the drop starts when
// obstacleHit reaches 2.
constexpr int kObstacleDropFromHit = 2;
constexpr platform::Vec3 kDollarBlastLift{0.0f, 1.5f, 0.0f};
// The high-score marker lands this far below the runner, then settles.
constexpr float kTableDrop = 2.0f;
constexpr float kTableRestY = -0.46f;
constexpr float kTableSettleSeconds = 1.0f;
constexpr float kTableShiftX = 0.22f;
constexpr float kTableShiftSeconds = 0.01f;

Main::GameData& Data() {
  return Main::Registered(Main::CORE::DATA, "game data");
}

platform::PreferenceStore& Preferences(const platform::World& world) {
  return Main::RequiredService<platform::PreferenceStore>(world, "preference store");
}

void SpawnDollarBlast(PlayerControllerSM& player, platform::Vec3 position) {
  // Both missing pieces cost only the burst: MoneyContact still hides the pickup and adds its
  // money.
  if (!player.dollarBlastParticle) {
    platform::LogWarning("Player: no dollar blast template is set; the pickup shows no burst");
    return;
  }
  auto* pool = player.GetWorld().FindService<platform::ObjectPool>();
  if (pool == nullptr) {
    platform::LogWarning("Player: the world has no object pool; the pickup shows no burst");
    return;
  }
  pool->Spawn(player.dollarBlastParticle, position, platform::kIdentityRotation);
}
}  // namespace

void Move::OnStart() {
  PlayerControllerSM& player = playerControllerSM;
  if (auto* input = player.GetWorld().FindService<platform::InputSystem>()) {
    // The handler captures this state, so OnStop and OnDestroyed both disconnect it; otherwise a
    // finger event could call into a state that is gone.
    steering_ = input->fingerUpdate.Connect(
        [this](const platform::Finger& finger) { HandleFingerTap(finger); });
  } else {
    platform::LogWarning("Player: the world has no input system; the runner cannot be steered");
  }
  Main::PlayFeedbackOrWarn("Rigid");
  if (WeaponController* weapon = LivePart(player.weaponCO, "the weapon controller")) {
    weapon->EnableFire();
  }
  player.DisableAllCamera();
  if (platform::SceneObject* camera =
          LivePart(player.mainPlayerFollowCamera, "the main follow camera")) {
    camera->SetActive(true);
  }
  // Restored on each entry, so a change to the live bounds during an earlier state does not carry
  // over into this one.
  player.minSwipeClamp = player.initMinSwipeClamp;
  player.maxSwipeClamp = player.initMaxSwipeClamp;
  if (Data().StoreCensor()) {
    if (platform::CharacterAnimator* animator =
            LivePart(player.animator, "the character animator")) {
      animator->RaiseTrigger("Run");
    }
  }
}

void Move::OnUpdate() {
  PlayerControllerSM& player = playerControllerSM;
  // Uses the real frame time, unlike steering: at speed 3 a frame of 0.02 s moves the runner 0.06
  // units.
  const float step = player.moveSpeed * player.GetWorld().Time().frameTime;
  player.Owner().transform.TranslateLocal({0.0f, 0.0f, step});
}

void Move::OnStop() {
  steering_.Disconnect();
}

void Move::OnDestroyed() {
  steering_.Disconnect();
}

void Move::HandleFingerTap(const platform::Finger& finger) {
  PlayerControllerSM& player = playerControllerSM;
  platform::Transform& transform = player.Owner().transform;
  const platform::Vec3 local = transform.LocalPosition();
  // A frame of no game time is a paused game: the runner stands still under the finger too.
  if (!(player.GetWorld().Time().frameTime > 0.0f)) {
    return;
  }
  const float drag = SteeringPixels(player.GetWorld(), finger.screenDelta.x);
  // A drag of 120 reference pixels at a sensitivity of 0.5 shifts the runner by 120 / 60 * 0.5 = 1
  // unit.
  float x = local.x + drag * (kSteeringFrameTime * player.sensivity);
  // A NaN would pass both bound tests below, since each comparison with it is false, and end up in
  // the transform.
  if (std::isnan(x)) {
    return;
  }
  if (x < player.minSwipeClamp) {
    x = player.minSwipeClamp;
  } else if (x > player.maxSwipeClamp) {
    x = player.maxSwipeClamp;
  }
  transform.SetLocalPosition({x, local.y, local.z});
}

void Move::OnOverlapEnter(platform::Collider& other) {
  using Rule = bool (Move::*)(platform::SceneObject&);
  // Tried in this order; the first that matches acts alone.
  static constexpr Rule kRules[] = {&Move::WideTunnelContact,    &Move::FinishTrigger,
                                    &Move::FinishCapsuleContact, &Move::ObstacleContact,
                                    &Move::MoneyContact,         &Move::SpeedZoneContact};
  platform::SceneObject& object = other.Owner();
  for (const Rule rule : kRules) {
    if ((this->*rule)(object)) {
      return;
    }
  }
}

void Move::OnOverlapExit(platform::Collider& other) {
  if (other.Owner().FindComponent<SpeedModifier>() != nullptr) {
    // Returns to the base speed and not to the speed held on entry, so nothing has to be
    // remembered for a zone.
    playerControllerSM.moveSpeed = kBaseSpeed;
  }
}

bool Move::WideTunnelContact(platform::SceneObject& other) {
  auto* tunnel = other.FindComponent<WideTunnel>();
  if (tunnel == nullptr) {
    return false;
  }
  PlayerControllerSM& player = playerControllerSM;
  if (platform::SceneObject* pivot = LivePart(tunnel->pivot, "the wide tunnel's pivot")) {
    // As with Stop below, this state stays valid until the contact returns.
    player.ChangeState(std::make_shared<CircularMovement>(player, *pivot, *tunnel));
  }
  // A tunnel without a live pivot is still claimed, so no later rule acts on it and the run goes
  // on in this state.
  return true;
}

// Changes only the display, hiding the weapon progress and switching cameras. The runner keeps
// moving and steering in this state until a FinishCapsule stops it.
bool Move::FinishTrigger(platform::SceneObject& other) {
  if (!other.CompareTag("Finish")) {
    return false;
  }
  PlayerControllerSM& player = playerControllerSM;
  if (platform::SceneObject* group =
          LivePart(player.weaponGroupProgressCanvas, "the weapon progress group")) {
    group->SetActive(false);
  }
  player.DisableAllCamera();
  if (platform::SceneObject* camera =
          LivePart(player.NarrowTunnelFollowCamera, "the finish follow camera")) {
    camera->SetActive(true);
  }
  return true;
}

bool Move::FinishCapsuleContact(platform::SceneObject& other) {
  const auto* capsule = other.FindComponent<FinishCapsule>();
  if (capsule == nullptr) {
    return false;
  }
  // A burst capsule is out of play while it shrinks: one met in the same physics step as its
  // burst neither stops the run nor records its row.
  if (capsule->IsExploded()) {
    return true;
  }
  PlayerControllerSM& player = playerControllerSM;
  // The stop saves the money, the success panel it shows the level won and the tutorial flag,
  // and the row its best: one group, so a kill keeps all of them or none.
  const platform::PreferenceGroup finish(Preferences(player.GetWorld()));
  // This state stays valid until the contact returns: the machine keeps a state it drops
  // until its next moment.
  player.ChangeState(std::make_shared<Stop>(player));
  // A capsule with no FinishSlot above it still ends the run, but no row is recorded.
  if (const auto* row = other.FindComponentInAncestors<FinishSlot>()) {
    RecordHighScore(row->slotId);
  }
  return true;
}

void Move::RecordHighScore(int row) {
  PlayerControllerSM& player = playerControllerSM;
  // Equal rows do not count: with a high score of 7, row 7 returns here and row 8 is stored. A NaN
  // high score also returns.
  if (!(player.highScore < static_cast<float>(row))) {
    return;
  }
  platform::PreferenceStore& preferences = Preferences(player.GetWorld());
  // Stored before the marker is looked up, so a level without a finish area or marker still keeps
  // the new best row.
  preferences.SetInt(Main::PreferenceKeys::kHighScore, row);
  FinishSlotMultiplier* finish = FinishSlotMultiplier::instance.Get();
  if (finish == nullptr) {
    platform::LogWarning("Player: the level has no finish area; the high-score marker stays");
    return;
  }
  platform::SceneObject* table = LivePart(finish->highScoreTable, "the high-score marker");
  if (table == nullptr) {
    return;
  }
  const platform::Transform& runner = player.Owner().transform;
  table->SetActive(true);
  table->transform.SetPosition(runner.Position() - kTableDrop * runner.Up());
  // Can be saved before the tweens finish, because they move the marker only along its local y and
  // x.
  preferences.SetFloat(Main::PreferenceKeys::kHighScorePositionZ, table->transform.Position().z);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(player.GetWorld());
  tweens.MoveLocalAxis(*table, platform::Axis::Y, kTableRestY,
                       {.duration = kTableSettleSeconds, .ease = platform::Ease::InOutCirc});
  tweens.MoveLocalAxis(*table, platform::Axis::X, runner.Position().x + kTableShiftX,
                       {.duration = kTableShiftSeconds, .ease = platform::Ease::InOutCirc});
}

bool Move::ObstacleContact(platform::SceneObject& other) {
  if (!other.CompareTag("Obstacle")) {
    return false;
  }
  platform::SceneObject* parent = other.Parent();
  // An obstacle without a parent is claimed but causes no shake, knock-back or hit count.
  if (parent == nullptr) {
    return true;
  }
  PlayerControllerSM& player = playerControllerSM;
  // The counter sits on the parent, so hits on different pieces under the same parent add up.
  auto* obstacle = parent->FindComponent<ObstacleController>();
  player.CameraShake(kObstacleShake);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(player.GetWorld());
  platform::SceneObject& runner = player.Owner();
  tweens.MoveAxis(runner, platform::Axis::Z, runner.transform.Position().z - kKnockBack,
                  {.duration = kKnockBackSeconds, .ease = platform::Ease::OutCirc});
  // The shake and knock-back above need no ObstacleController; only the counting and the drop
  // depend on one.
  if (obstacle == nullptr) {
    return true;
  }
  obstacle->obstacleHit += 1.0f;
  if (obstacle->obstacleHit >= kObstacleDropFromHit) {
    // Only the piece that was touched drops, not the parent with its other pieces. The count keeps
    // rising, so a hit after the second starts a drop as well.
    tweens.MoveAxis(other, platform::Axis::Y, kObstacleDropY,
                    {.duration = kObstacleDropSeconds, .ease = platform::Ease::Linear});
  }
  return true;
}

bool Move::MoneyContact(platform::SceneObject& other) {
  if (!other.CompareTag("Money")) {
    return false;
  }
  PlayerControllerSM& player = playerControllerSM;
  SpawnDollarBlast(player, other.transform.Position() + kDollarBlastLift);
  // Hidden before the Money lookup, so a pickup tagged Money but lacking the component still
  // disappears, though it pays nothing.
  other.SetActive(false);
  Main::PlayFeedbackOrWarn("SoftVibration");
  const auto* money = other.FindComponent<Money>();
  if (money == nullptr) {
    return true;
  }
  Main::GameData& data = Data();
  data.AddMoney(money->moneyCount);
  // Saved with each pickup, so money collected in an unfinished run is not left waiting for the
  // stop.
  data.SaveMoney();
  // The side alternates through numberOfSide: 1 shows the text on the left and stores 0, then 0
  // shows it on the right and stores 1. A value other than 1 counts as right.
  const MoneyTextSide side = numberOfSide == 1 ? MoneyTextSide::Left : MoneyTextSide::Right;
  numberOfSide = side == MoneyTextSide::Left ? 0 : 1;
  FloatingMoneyText::Show(player, money->moneyCount, side);
  return true;
}

bool Move::SpeedZoneContact(platform::SceneObject& other) {
  auto* zone = other.FindComponent<SpeedModifier>();
  if (zone == nullptr) {
    return false;
  }
  const float multiplier = zone->Data.Multiplier;
  PlayerControllerSM& player = playerControllerSM;
  if (multiplier > 0.0f) {
    player.moveSpeed = multiplier * kBaseSpeed;
  } else if (multiplier < 0.0f) {
    // A negative multiplier divides, and the two minus signs cancel, so the speed stays positive:
    // -2 gives half the base speed and -0.5 gives double.
    player.moveSpeed = -kBaseSpeed / multiplier;
  } else {
    // 0 (or not a number) neither multiplies nor divides: the zone runs at the base speed.
    player.moveSpeed = kBaseSpeed;
    const platform::Ref<SpeedModifier> seen(zone);
    // Each unusable zone is warned about once for as long as this state object lives; entering it
    // again still resets the speed but adds no message.
    if (std::find(unusableZones_.begin(), unusableZones_.end(), seen) == unusableZones_.end()) {
      unusableZones_.push_back(seen);
      platform::LogWarning(
          "Player: speed zone '{}' has the multiplier {}, which sets no speed; the runner keeps "
          "the base speed {}",
          other.name, multiplier, kBaseSpeed);
    }
  }
  return true;
}

}  // namespace Korvane::PlayerController

/*
 * Carries the runner through a wide tunnel on a pivot that moves forward by itself and turns under
 * the finger. Entry splits the level into what stays behind and what is pushed on, then connects
 * steering and hangs the runner on the pivot. Each update fits the runner's height to the wall and
 * then advances the pivot, while the input event turns it separately. When a tunnel contact ends
 * late enough, the tunnel's level goes into the power and Move takes over; OnStop detaches the
 * runner, starts the jump and leaves the ring routine running on the controller.
 */
#include "run_states/CircularMovement.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "combat/StackElement.h"
#include "combat/WeaponController.h"
#include "level_objects/WideTunnel.h"
#include "main/FXManager.h"
#include "main/SaturatingInt.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/VolumeCollider.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/NumberFormat.h"
#include "player/PlayerControllerSM.h"
#include "player/ScenePart.h"
#include "player/SteeringDrag.h"
#include "run_states/Move.h"

namespace Korvane::PlayerController {

namespace {

using platform::SceneObject;
using platform::Vec3;

// Readings of the pivot's angle above this are a turn just below 0, not an angle past 240.
constexpr float kWrapAbove = 300.0f;

// The spark plays at once and the first ring waits 0.5 s; after that the rings leave 0.025 s
// apart, so the fourth sets off 0.075 s after the first.
constexpr float kRingDelay = 0.5f;
constexpr float kRingOutSeconds = 0.35f;
constexpr float kRingBackSeconds = 0.5f;
constexpr float kRingInterval = 0.025f;
constexpr Vec3 kRingReach{0.0f, 0.0f, 1.35f};

using RingList = std::vector<platform::Ref<SceneObject>>;

// What the rings' completions share with the routine that started them.
struct RingPass {
  RingList rings;
  // False until the last ring's interval has passed: a ring arriving earlier starts no return, and
  // a later arrival slides the whole list back. With 4 rings this turns true 0.1 s after the first
  // launch, well before that ring arrives at 0.35 s; with 40 it takes 1 s, so the early arrivals
  // wait outside.
  bool allStarted = false;
};

void SlideRingsBack(const RingPass& pass) {
  for (const auto& entry : pass.rings) {
    if (SceneObject* ring = entry.Get()) {
      platform::TweenEngine::Of(ring->GetWorld())
          .MoveLocalAxis(*ring, platform::Axis::Z, 0.0f, {.duration = kRingBackSeconds});
    }
  }
}

// Runs on the controller, so it needs nothing of the state that started it.
platform::Routine RingAnimation(PlayerControllerSM& player) {
  const RingList* stack = player.RingStack();
  // Copied and shared, because a tween may complete after the routine has ended and the
  // controller's own stack may change during the waits. No stack gives an empty list.
  const auto pass = std::make_shared<RingPass>(RingPass{stack ? *stack : RingList{}, false});
  int k = Main::TruncateToInt(player.power);
  if (platform::ParticleSystem* spark = player.circleSparkPS.Get()) {
    spark->Play();
  }
  co_await platform::WaitSeconds{kRingDelay};
  const std::size_t bound = player.weapon_4_CircleStack.size();
  // Must come before the clamp: with a size of 0 the unsigned bound - 1 would wrap round to a huge
  // limit.
  if (bound == 0) {
    co_return;
  }
  // At most one ring fewer than the circle stack holds: a stack of 6 with a power of 9 gives 5,
  // and a negative power gives none.
  k = std::clamp(k, 0, static_cast<int>(std::min<std::size_t>(bound - 1, INT_MAX)));
  for (int i = 0; i < k; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // k is limited by the circle stack, not by the copied list, so the index needs its own test. A
    // missing or destroyed ring still takes up its interval.
    SceneObject* ring = at < pass->rings.size() ? pass->rings[at].Get() : nullptr;
    if (ring != nullptr) {
      ring->SetActive(true);
      platform::TweenEngine::Of(player.GetWorld())
          .MoveLocal(*ring, ring->transform.Forward() + kRingReach,
                     {.duration = kRingOutSeconds, .onComplete = [pass] {
                        if (pass->allStarted) {
                          SlideRingsBack(*pass);
                        }
                      }});
    }
    co_await platform::WaitSeconds{kRingInterval};
  }
  pass->allStarted = true;
}

// Circled off to one side, the runner would land beside the road: it lands within the swipe
// bounds that the next Move restores, clamped in Move's order.
float LandingX(const PlayerControllerSM& player, float x) {
  // Plain tests instead of std::clamp, whose result is undefined when the bounds are crossed. With
  // bounds of -1 and 1, an x of 2.5 lands at 1.
  if (x < player.initMinSwipeClamp) {
    return player.initMinSwipeClamp;
  }
  if (x > player.initMaxSwipeClamp) {
    return player.initMaxSwipeClamp;
  }
  return x;
}

// A ray that grazes a wall's end face can come back with a point far beyond that wall (once
// seen 781 units out, which flung the runner into the sky): such a hit is no ground.
bool LiesOnCollider(const platform::RayHit& hit) {
  const auto* box = dynamic_cast<const platform::BoxCollider*>(hit.collider);
  if (box == nullptr) {
    return true;
  }
  constexpr float kTolerance = 0.05f;
  const Vec3 local = box->Owner().transform.PointToLocal(hit.point) - box->Center();
  // Compared in the box's own space, so a turned wall is measured along its own sides. A Size().y
  // of 2 accepts a local y up to 1.05 either way; a NaN fails the comparison and counts as no
  // ground.
  const Vec3 half = box->Size() * 0.5f + Vec3(kTolerance);
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace

CircularMovement::CircularMovement(PlayerControllerSM& player, SceneObject& pivotTR,
                                   WideTunnel& tunnel)
    : playerControllerSM(player), targetParentPivotTR(pivotTR), wideTunnel(tunnel) {}

void CircularMovement::OnStart() {
  PlayerControllerSM& player = playerControllerSM;
  Main::PlayFeedbackOrWarn("Rigid");
  player.wideTunnelXp = 0.0f;
  // OnStop reaches the finish gate through this reference and then clears it.
  player.wildTunnel = wideTunnel;
  if (WeaponController* weapon = LivePart(player.weaponCO, "the weapon controller")) {
    weapon->projectile = player.tunnelProjectile;
  }
  // The cull and the push use the same threshold, 5 units ahead of the runner's world z: with the
  // runner at 40, a child at 44 is detached and one at 46 is pushed.
  CullObjects();
  MoveLevelObject();
  TunnelElementSet();
  PlayerSettingsSet();
  index = 0;
  player.offset = kTunnelOffset;
  if (platform::TextLabel* label = LivePart(player.weaponPower, "the weapon power label")) {
    label->text = player.PowerLabelText();
  }
}

void CircularMovement::CullObjects() {
  PlayerControllerSM& player = playerControllerSM;
  SceneObject* level = LivePart(player.levelParent, "the level parent");
  if (level == nullptr) {
    return;
  }
  const float near = player.Owner().transform.Position().z + kCullDistance;
  // A copy: detaching changes the children's list, and no child may be skipped.
  const std::vector<platform::Transform*> children = level->transform.Children();
  for (platform::Transform* child : children) {
    if (child->Owner().IsActiveSelf() && child->Position().z < near) {
      child->SetParent(nullptr, true);
    }
  }
}

void CircularMovement::MoveLevelObject() {
  PlayerControllerSM& player = playerControllerSM;
  // Plain Get() without a warning, since CullObjects already names a missing level and
  // TunnelElementSet a missing tunnel.
  SceneObject* level = player.levelParent.Get();
  const WideTunnel* tunnel = wideTunnel.Get();
  if (level == nullptr || tunnel == nullptr) {
    return;
  }
  const float near = player.Owner().transform.Position().z + kCullDistance;
  // A totalNumber of 8 gives a push of 20 units, which takes 0.8 s at 25 units per second.
  const float push = static_cast<float>(tunnel->totalNumber) * kPushPerSegment;
  platform::TweenEngine& tweens = platform::TweenEngine::Of(player.GetWorld());
  for (platform::Transform* child : level->transform.Children()) {
    if (child->Owner().IsActiveSelf() && child->Position().z > near) {
      tweens.MoveLocalAxis(child->Owner(), platform::Axis::Z, child->LocalPosition().z + push,
                           {.speed = kPushSpeed});
    }
  }
}

void CircularMovement::TunnelElementSet() {
  PlayerControllerSM& player = playerControllerSM;
  if (WideTunnel* tunnel = LivePart(wideTunnel, "the wide tunnel")) {
    tunnel->AdjustElementPosition();
  }
  player.currentStackTR.clear();
  player.circleStackTR.clear();
}

void CircularMovement::PlayerSettingsSet() {
  PlayerControllerSM& player = playerControllerSM;
  if (auto* input = player.GetWorld().FindService<platform::InputSystem>()) {
    // The handler captures this state, so the connection must not outlive it; OnStop and
    // OnDestroyed both cut it.
    steering_ = input->fingerUpdate.Connect(
        [this](const platform::Finger& finger) { HandleFingerTap(finger); });
  } else {
    platform::LogWarning("Player: the world has no input system; the runner cannot circle");
  }
  player.moveSpeed = kTunnelSpeed;
  player.DisableAllCamera();
  SceneObject* pivot = LivePart(targetParentPivotTR, "the tunnel's pivot");
  if (SceneObject* camera = LivePart(player.wideTunnelFollowCamera, "the tunnel follow camera");
      camera != nullptr && pivot != nullptr) {
    player.EnablePickUpCamera(*camera, *pivot);
  }
  if (pivot == nullptr) {
    return;
  }
  SceneObject& runner = player.Owner();
  runner.transform.SetParent(&pivot->transform, true);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(player.GetWorld());
  // Only local x and the rotation are tweened. Local y belongs to FollowGround, which writes x and
  // z back as it read them and so leaves this tween's progress alone.
  tweens.MoveLocalAxis(runner, platform::Axis::X, 0.0f, {.duration = kSettleSeconds});
  tweens.RotateLocal(runner, platform::kIdentityRotation, {.duration = kSettleSeconds});
}

void CircularMovement::OnUpdate() {
  PlayerControllerSM& player = playerControllerSM;
  SceneObject* pivot = targetParentPivotTR.Get();
  if (pivot == nullptr) {
    return;
  }
  // The height is taken before the pivot moves, so it trails by one frame's step: 0.025 units at
  // speed 1.5 and 60 frames per second.
  FollowGround();
  const float frameTime = player.GetWorld().Time().frameTime;
  pivot->transform.TranslateLocal({0.0f, 0.0f, player.moveSpeed * frameTime});
  // Counts only while the pivot exists; OnOverlapExit ignores contacts until this passes
  // kExitAfter.
  exitTime += frameTime;
}

void CircularMovement::FollowGround() {
  PlayerControllerSM& player = playerControllerSM;
  // Dereferenced without a test because OnUpdate has just checked the pivot; a new caller has to
  // do the same.
  platform::Transform& pivot = targetParentPivotTR.Get()->transform;
  auto* physics = player.GetWorld().FindService<platform::PhysicsWorld>();
  if (physics == nullptr) {
    return;
  }
  // Uses the pivot's own down direction, so after a turn the ray probes the part of the wall the
  // runner hangs towards.
  const platform::Ray down{pivot.Position(), -pivot.Up()};
  const auto hit = physics->CastRay(down, platform::kUnbounded, {.layers = player.layerMask});
  // With no usable ground the runner keeps its last height.
  if (!hit || !LiesOnCollider(*hit)) {
    return;
  }
  SceneObject& ground = hit->collider->Owner();
  if (currentGround.Get() != &ground) {
    currentGround = ground;
  }
  const float h = pivot.PointToLocal(hit->point).y;
  platform::Transform& runner = player.Owner().transform;
  const Vec3 local = runner.LocalPosition();
  // h is negative when the wall lies below the pivot: an h of -2.4 with the offset -0.45 puts the
  // runner at a local y of -1.45.
  runner.SetLocalPosition({local.x, h / kGroundDivisor + player.offset, local.z});
}

void CircularMovement::HandleFingerTap(const platform::Finger& finger) {
  PlayerControllerSM& player = playerControllerSM;
  SceneObject* pivot = targetParentPivotTR.Get();
  if (pivot == nullptr) {
    return;
  }
  // The turn below uses a fixed frame time, so without this test a drag would still turn the pivot
  // during a pause.
  if (!(player.GetWorld().Time().frameTime > 0.0f)) {
    return;  // paused
  }
  const Vec3 euler = pivot->transform.LocalEuler();
  // A reading of 350 becomes -10, which the clamp brings to 0. Left at 350 it would be clamped to
  // 240 and throw the runner to the far end of the arc.
  const float current = euler.z > kWrapAbove ? euler.z - 360.0f : euler.z;
  const float drag = SteeringPixels(player.GetWorld(), finger.screenDelta.x);
  // A drag of 30 reference pixels at a sensitivity of 4 turns the pivot by 30 / 60 * 4 = 2
  // degrees.
  const float turn = drag * (kSteeringFrameTime * player.circularMoveSensivity);
  const float angle = current + turn;
  // std::clamp lets a NaN through, and once written to the pivot it would spoil each later
  // reading.
  if (std::isnan(angle)) {
    return;
  }
  pivot->transform.SetLocalEuler({euler.x, euler.y, std::clamp(angle, kMinAngle, kMaxAngle)});
}

void CircularMovement::OnOverlapEnter(platform::Collider& other) {
  if (!other.Owner().CompareTag("CircleDoor")) {
    return;
  }
  PlayerControllerSM& player = playerControllerSM;
  if (WeaponController* weapon = LivePart(player.weaponCO, "the weapon controller")) {
    weapon->projectile = player.runnerCircleProjectile;
  }
}

void CircularMovement::OnOverlapExit(platform::Collider& other) {
  const WideTunnel* tunnel = other.Owner().FindComponent<WideTunnel>();
  // A contact that ends early in the ride, say at 1.9 s, changes nothing.
  if (tunnel == nullptr || !(exitTime > kExitAfter)) {
    return;
  }
  PlayerControllerSM& player = playerControllerSM;
  Main::PlayFeedbackOrWarn("Rigid");
  // Raised before ChangeState, because the ring routine that OnStop starts reads the power to
  // decide how many rings pop out.
  player.power += static_cast<float>(tunnel->tunnelLevel);
  if (platform::TextLabel* label = LivePart(player.weaponPower, "the weapon power label")) {
    label->text = player.PowerLabelText();
  }
  player.WeaponCirlceAnimation();
  player.currentStackTR.clear();
  // This state stays valid until the contact returns: the machine keeps a state it drops
  // until its next moment.
  player.ChangeState(std::make_shared<Move>(player));
}

void CircularMovement::OnStop() {
  PlayerControllerSM& player = playerControllerSM;
  if (const WideTunnel* tunnel = player.wildTunnel.Get()) {
    if (SceneObject* gate = tunnel->finishGate.Get()) {
      gate->SetActive(false);
    }
  }
  player.wildTunnel.Reset();
  steering_.Disconnect();
  player.moveSpeed = kRunSpeed;
  SceneObject& runner = player.Owner();
  // Detached first, so that the upright rotation and the jump's end below are no longer relative
  // to the turned pivot.
  runner.transform.SetParent(nullptr, true);
  platform::TweenEngine& tweens = platform::TweenEngine::Of(player.GetWorld());
  tweens.RotateLocal(runner, platform::kIdentityRotation, {.duration = kSettleSeconds});
  // From z 50 the jump ends at z 51.5 and y 0.
  const Vec3 from = runner.transform.Position();
  tweens.Jump(runner,
              {.end = {LandingX(player, from.x), 0.0f, from.z + kLandAhead}, .height = kJumpHeight},
              {.duration = kJumpSeconds});
  player.StartRoutine(WeaponAnimation());
}

void CircularMovement::OnDestroyed() {
  steering_.Disconnect();
}

platform::Routine CircularMovement::WeaponAnimation() {
  return RingAnimation(playerControllerSM);
}

// The list is taken by value so that the routine owns it across its waits. Destroyed entries are
// skipped but still cost their interval, so three entries take 0.3 s.
platform::Routine CircularMovement::StackElementMove(std::vector<platform::Ref<SceneObject>> list) {
  for (const auto& entry : list) {
    if (SceneObject* object = entry.Get()) {
      object->AddComponent<StackElement>();
    }
    co_await platform::WaitSeconds{kStackElementInterval};
  }
}

}  // namespace Korvane::PlayerController

/*
 * Runs a gate that shots improve and the runner passes through. A shot enters through
 * OnTriggerBegin and CatchProjectile: while the gate is locked it counts towards the planks,
 * afterwards it raises `value`, and on a weapon gate it also throws a ring and charges the next
 * level. The runner's entry hands over `value`, unless it is a weapon gate, and sinks the gate.
 * `Data` is both the authored record and live state, since hits and movement write into it.
 * SetValue must run before UpdateGate, which draws from `value` and recomputes the lock.
 */
#include "level_objects/MultiplierGate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/ProjectileController.h"
#include "combat/StackElement.h"
#include "foundation/CORE.h"
#include "level_layout/PrefabJson.h"
#include "level_objects/DesignTime.h"
#include "main/FXManager.h"
#include "main/GameData.h"
#include "main/Registered.h"
#include "main/SaturatingInt.h"
#include "main/WeaponThreshold.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/VolumeCollider.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/NumberFormat.h"
#include "player/PlayerControllerSM.h"

namespace Korvane::Gameplay::Gate {

namespace {

using PlayerController::PlayerControllerSM;

constexpr platform::Vec3 kRingOffset{0.0f, 0.8f, 0.0f};
// A ring flies about 0.9 s; shots at the best fire rate reach a gate about ten times a second.
constexpr int kWarmRings = 12;
constexpr platform::Vec3 kPlankPush{0.0f, 0.0f, -45.0f};
constexpr platform::PunchDef kPunch{
    .amount = platform::Vec3(0.1f), .vibrato = 10, .elasticity = 1.0f};
constexpr float kPunchSeconds = 0.2f;
constexpr float kFillRate = 10.0f;
constexpr float kDialRate = 5.0f;
constexpr float kDegreesPerCharge = 360.0f;
// The sphere whose colliders turn solid when the gate sinks: radius 1, 0.5 above its origin.
constexpr platform::Vec3 kSinkSphereOffset{0.0f, 0.5f, 0.0f};
constexpr float kSinkSphereRadius = 1.0f;

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
  if (platform::SceneObject* target = object.Get()) {
    target->SetActive(shown);
  }
}

// Normalised linear blend that takes the short way round.
platform::Quat Nlerp(platform::Quat from, platform::Quat to, float t) {
  // A quaternion and its negative are the same rotation. A dial at w = 1 with a goal of w = -1, a
  // full turn, has nowhere to go; without the flip the halfway blend would have length zero.
  if (glm::dot(from, to) < 0.0f) {
    to = -to;
  }
  const platform::Quat blended = from * (1.0f - t) + to * t;
  const float length = glm::length(blended);
  // Once the sign is flipped two unit quaternions cannot cancel out, so the fallback is for
  // degenerate input such as a zero quaternion.
  return length > 0.0f ? blended / length : to;
}

// Levels count from 0 and labels from 1, so level 0 reads "1 XP". Widening before the addition
// keeps the largest int from overflowing.
std::string LevelLabel(int level) {
  return std::to_string(static_cast<std::int64_t>(level) + 1) + " XP";
}

}  // namespace

// Saves the record as it stands now: in play that includes the range or fire rate gained from
// hits, the distance travelled and an opened lock.
std::string MultiplierGate::SaveParameters() {
  return Tools::LevelEditor::SavePrefabJson(Data);
}

void MultiplierGate::LoadParameters(std::string_view json) {
  if (!Tools::LevelEditor::LoadPrefabJson(Data, json, Owner().name)) {
    return;
  }
  // A layout keeps only the record, not how the planks were left when it was made: they show
  // exactly on a wooden-locked gate, as an edit of the record would have left them.
  SetShown(woodenParent, Data.IsWoodenLocked);
  // In play the rest of the look waits for OnStart, so a layout has to be loaded before then for
  // its value to take effect.
  if (!IsPlaying()) {
    SetValue();
    UpdateGate();
  }
}

void MultiplierGate::OnDesignEdit() {
  SetValue();
  UpdateGate();
  SetShown(woodenParent, Data.IsWoodenLocked);
}

bool MultiplierGate::IsPlaying() const {
  return GetWorld().FindService<DesignTime>() == nullptr;
}

// Picks the visuals for the gate's type and takes the starting `value` from the record. A weapon
// gate has no such number and leaves `value` alone.
void MultiplierGate::SetValue() {
  // Everything is hidden first and the chosen visual shown after; the other order could hide it
  // again if it is also listed in `allGate`.
  for (const auto& visual : allGate) {
    SetShown(visual, false);
  }
  switch (Data.Type) {
    case PowerType::FIRERATE:
    case PowerType::RANGE: {
      value = Data.Type == PowerType::FIRERATE ? Data.FireRate : Data.Range;
      if (platform::Renderer* mesh = outline.Get()) {
        if (platform::SceneObject* frame = mesh->Owner().Parent()) {
          frame->SetActive(true);
        }
      }
      SetShown(weaponCanvas, false);
      break;
    }
    case PowerType::WEAPONGATE:
      SetShown(weaponGroup, true);
      SetShown(weaponCanvas, true);
      break;
  }
}

void MultiplierGate::UpdateGate() {
  if (platform::TextLabel* power = T_Power.Get()) {
    power->text = PowerTypeName(Data.Type);
  }
  if (platform::TextLabel* level = T_Level.Get()) {
    // Only a gain needs a sign added: 3 shows as "+3", while 0 and negative values are printed as
    // formatted.
    level->text =
        value > 0.0f ? "+" + platform::FormatGeneral(value) : platform::FormatGeneral(value);
  }
  // A gate that requires no hits is open from the start, whatever the counter holds.
  IsUnlocked = Data.RequiredHitCount == 0 || hitCounter >= Data.RequiredHitCount;
  UpdateWoodenLocks();
  ChangeColor(value);
}

void MultiplierGate::UpdateWoodenLocks() {
  // The subtraction is done in 64 bits so extreme counts cannot overflow. With 5 hits required and
  // 2 made, planks 0 to 2 show; a result of zero or less hides them all.
  const std::int64_t shown =
      static_cast<std::int64_t>(Data.RequiredHitCount) - static_cast<std::int64_t>(hitCounter);
  for (std::size_t i = 0; i < woodens.size(); ++i) {
    SetShown(woodens[i], static_cast<std::int64_t>(i) < shown);
  }
}

void MultiplierGate::ChangeColor(float v) {
  const bool playing = IsPlaying();
  const bool helps = v >= 0.0f;
  platform::UiImage* panel = gateImage.Get();
  // The frame's material is touched only in play; while a level is being edited just the panel
  // changes colour.
  platform::Renderer* frame = playing ? outline.Get() : nullptr;
  if (panel != nullptr) {
    panel->color = helps ? colorGreen : colorRed;
  }
  if (frame != nullptr) {
    frame->OwnMaterial(0).SetMainColor(helps ? outlineGreen : outlineRed);
  }
  // Grey is painted last because a wooden lock overrides the colour for gain or loss. Unlock
  // clears the flag before it redraws, which is what brings the colour back.
  if (!Data.IsWoodenLocked) {
    return;
  }
  if (panel != nullptr) {
    panel->color = outlineFullGray;
  }
  if (frame != nullptr) {
    frame->OwnMaterial(0).SetMainColor(outlineFullGray);
  }
}

// A locked gate counts one hit whatever `v` is, and the hit that opens it adds nothing to `value`.
// On an open gate only the whole part counts, so 2.7 adds 2.
void MultiplierGate::UpdateGateValue(float v) {
  if (IsUnlocked) {
    value += std::trunc(v);
    if (Data.Type == PowerType::RANGE) {
      Data.Range = std::trunc(value);
    } else if (Data.Type == PowerType::FIRERATE) {
      Data.FireRate = value;
    }
    UpdateGate();
  } else {
    Unlock(1.0f);
  }
  VisualFeedback();
}

// Planks fall in proportion to the hits. With 10 hits required and 4 planks the ratio is 2.5, so
// planks drop at hits 3, 5, 8 and 10; the remainder carried in perWoodTotalDamage produces that
// spacing.
void MultiplierGate::Unlock(float v) {
  const int hits = Main::TruncateToInt(v);
  hitCounter = Main::SaturatingAdd(hitCounter, hits);
  perWoodTotalDamage += static_cast<float>(hits);
  // Set at the start; a gate hit before it (or given no usable ratio) drops a plank a hit.
  const float ratio = woodDamageRatio > 0.0f ? woodDamageRatio : 1.0f;
  if (Data.IsWoodenLocked && perWoodTotalDamage >= ratio) {
    const float planks = std::floor(perWoodTotalDamage / ratio);
    // No more calls than there are planks: the rest would find none left to drop.
    const float calls = std::min(planks, static_cast<float>(woodens.size()));
    for (int i = 0; static_cast<float>(i) < calls; ++i) {
      FallWood();
    }
    perWoodTotalDamage -= ratio * planks;
  }
  if (hitCounter >= Data.RequiredHitCount) {
    Data.IsWoodenLocked = false;
    // The counter stops at the required count, so the plank count drawn by UpdateGate comes out as
    // exactly zero.
    hitCounter = Data.RequiredHitCount;
    IsUnlocked = true;
    UpdateGate();
  }
}

// Drops the first plank that still hangs. A kinematic body marks a hanging plank and releasing it
// clears that mark, so repeated calls move on through the list, and a call with none left does
// nothing.
void MultiplierGate::FallWood() {
  for (const auto& plank : woodens) {
    platform::SceneObject* object = plank.Get();
    platform::RigidBody* body =
        object != nullptr ? object->FindComponent<platform::RigidBody>() : nullptr;
    if (body == nullptr || !body->IsKinematic()) {
      continue;
    }
    body->SetKinematic(false);
    body->AddForce(kPlankPush);
    object->transform.SetParent(nullptr, true);
    return;
  }
}

void MultiplierGate::PlayHealParticle() {
  // Hits can come faster than the effect should restart, so it plays once at least particleRate
  // seconds have gathered in OnFrame. The negated test also holds it back when either number is
  // NaN.
  if (!(particleTimer >= particleRate)) {
    return;
  }
  if (platform::ParticleSystem* effect = healParticle.Get()) {
    effect->Play();
  }
  particleTimer = 0.0f;
}

void MultiplierGate::VisualFeedback() {
  platform::TweenEngine& tweens = platform::TweenEngine::Of(GetWorld());
  // Hits 0.1 s apart would overlap the 0.2 s punch, so a hit during a running punch starts no
  // second one.
  if (!feedbackTween.IsNull() && tweens.IsActive(feedbackTween)) {
    return;
  }
  feedbackTween = tweens.PunchScale(Owner(), kPunch, {.duration = kPunchSeconds});
}

void MultiplierGate::SlideDown() {
  // The handle is not cleared in this code, so it doubles as the mark that the gate has begun to
  // sink and keeps a second call from starting another routine.
  if (slideDownTween) {
    return;
  }
  // Stops the sideways sway, so the gate goes straight down.
  Data.canRightMove = false;
  slideDownTween = StartRoutine(SlideDownCoroutune());
  auto* physics = GetWorld().FindService<platform::PhysicsWorld>();
  if (physics == nullptr) {
    return;
  }
  // Only the gate's own pieces: the runner's trigger and the neighbouring pieces are in the
  // sphere as the gate is passed, and their contacts must go on as before.
  const platform::Vec3 center = Owner().transform.Position() + kSinkSphereOffset;
  for (platform::VolumeCollider* collider : physics->OverlapSphere(center, kSinkSphereRadius)) {
    if (OwnsCollider(*collider)) {
      collider->SetTrigger(false);
    }
  }
}

platform::Routine MultiplierGate::SlideDownCoroutune() {
  // With its trigger off, the sinking gate catches no further shots and does not react to the
  // runner again.
  if (platform::Collider* trigger = gateCollider.Get()) {
    trigger->SetEnabled(false);
  }
  platform::Transform& gate = Owner().transform;
  while (gate.Position().y > -gate.LocalScale().y) {
    // slideDownTime is the time for one world unit, not for the whole way. At 0.5 the gate sinks 2
    // units a second, so one of height scale 1 starting at y 0 is gone after about half a second.
    const float drop = GetWorld().Time().frameTime / slideDownTime;
    if (!(slideDownTime > 0.0f) || !std::isfinite(drop)) {
      break;  // no usable sinking time: gone at once, not sent to infinity or up into the sky
    }
    gate.TranslateWorld({0.0f, -drop, 0.0f});
    co_await platform::EndOfFrame{};
  }
  Owner().SetActive(false);
}

void MultiplierGate::Move() {
  const platform::World& world = GetWorld();
  const float frameTime = world.Time().frameTime;
  if (Data.canRightMove) {
    if (platform::SceneObject* mover = splineFollower.Get()) {
      // The sine takes seconds divided by MoveTime, so a full sway lasts 2π times MoveTime: about
      // 12.6 s for a MoveTime of 2. A MoveTime of zero makes the phase infinite or NaN, which the
      // next test catches.
      const double phase = world.Time().gameTime / static_cast<double>(Data.MoveTime);
      if (std::isfinite(phase)) {
        const float sway = Data.MoveAmount * static_cast<float>(std::sin(phase));
        mover->transform.SetLocalPosition(initPos + sway * Owner().transform.Right());
      } else if (!swayWarned_) {
        swayWarned_ = true;
        platform::LogWarning("Gate '{}': a MoveTime of {} gives no sway; it stands still",
                             Owner().name, Data.MoveTime);
      }
    }
  }
  // Asked before the runner is looked up, so a gate that does not move forward needs no runner in
  // the scene. Written as a negation, the test also stops a gate whose travel has become NaN.
  if (!Data.canForwardMove || !(Data.travelAmaount < kMostTravel)) {
    return;
  }
  const PlayerControllerSM& player =
      Main::Registered(PlayerControllerSM::instance, "player controller");
  if (!(player.Owner().transform.Position().z < Data.moveDistance)) {
    return;
  }
  const float step = frameTime * Data.MoveSpeed;
  Owner().transform.TranslateWorld({0.0f, 0.0f, step});
  // The limit is tested before the step, so the total may pass kMostTravel by part of one step.
  Data.travelAmaount += step;
}

void MultiplierGate::OnCreate() {
  // A swaying gate is centred on x 0, and the rest position of its mover drops its own x as well,
  // so the sway goes equally far to both sides.
  if (Data.canRightMove) {
    const platform::Vec3 at = Owner().transform.Position();
    Owner().transform.SetPosition({0.0f, at.y, at.z});
  }
  if (platform::SceneObject* mover = splineFollower.Get()) {
    const platform::Vec3 local = mover->transform.LocalPosition();
    initPos = {0.0f, local.y, local.z};
  }
}

void MultiplierGate::OnStart() {
  SetValue();
  UpdateGate();
  // No planks at all leave nothing to drop: one hit per plank, never 0/0.
  const float ratio = woodens.empty() ? 1.0f
                                      : static_cast<float>(Data.RequiredHitCount) /
                                            static_cast<float>(woodens.size());
  // At least one hit is needed per plank. With 3 hits and 5 planks the quotient 0.6 becomes 1;
  // UpdateWoodenLocks then shows only 3 planks, and each hit drops one.
  woodDamageRatio = ratio > 1.0f ? ratio : 1.0f;
  ShowLevelLabel();
  if (Data.Type == PowerType::WEAPONGATE) {
    // Rings for a steady stream of hits, made with the level rather than in its middle.
    platform::ObjectPool* pool = GetWorld().FindService<platform::ObjectPool>();
    if (pool != nullptr && xpRing != nullptr) {
      pool->WarmUp(xpRing, kWarmRings);
    }
    const Main::GameData* data = Main::CORE::DATA.Get();
    if (data != nullptr && data->StoreCensor()) {
      Owner().SetActive(false);
    }
  }
}

void MultiplierGate::OnFrame() {
  const float frameTime = GetWorld().Time().frameTime;
  // The charge drains by one a second and each shot adds one, so a weapon gate gains levels only
  // under fire faster than that.
  currentTableValue = std::max(currentTableValue - frameTime, 0.0f);
  if (platform::UiImage* fill = fillImage.Get()) {
    const std::optional<float> target = TargetXP(gateLevel);
    // Without a reachable target the goal is a full bar, which also avoids dividing by a missing
    // number.
    const float goal = target ? currentTableValue / *target : 1.0f;
    const float current = fill->FillAmount();
    // Closes a share of the gap each frame: at 0.016 s that is 16 percent. The clamp makes a frame
    // of 0.1 s or longer land on the goal instead of shooting past it.
    fill->SetFillAmount(current + (goal - current) * platform::Clamp01(frameTime * kFillRate));
  }
  if (platform::SceneObject* dial = circleTable.Get()) {
    // One charge is one full turn, so the point a shot adds leaves the goal's orientation
    // unchanged; the dial turns visibly through the steady drain.
    const platform::Quat goal =
        platform::RotationFromEuler({currentTableValue * kDegreesPerCharge, 0.0f, 0.0f});
    dial->transform.SetRotation(
        Nlerp(dial->transform.Rotation(), goal, platform::Clamp01(frameTime * kDialRate)));
  }
  // Before Move, which needs the runner: a scene without one still lets the heal effect play.
  particleTimer += frameTime;
  Move();
}

void MultiplierGate::OnTriggerBegin(platform::Collider& other) {
  platform::SceneObject& object = other.Owner();
  if (object.FindComponent<ProjectileController>() != nullptr) {
    CatchProjectile(object);
  } else if (object.CompareTag("Player")) {
    LetPlayerThrough();
  }
}

// Expects an object with a ProjectileController, which OnTriggerBegin has just checked. Gates of
// every type take the hit and the charge; the ring and the levels are for weapon gates alone.
void MultiplierGate::CatchProjectile(platform::SceneObject& projectile) {
  projectile.FindComponent<ProjectileController>()->DestroyProjectile();
  Main::PlayFeedbackOrWarn("Soft");
  PlayHealParticle();
  const PlayerControllerSM& player =
      Main::Registered(PlayerControllerSM::instance, "player controller");
  UpdateGateValue(player.PowerPlusOne());
  currentTableValue += 1.0f;
  if (Data.Type != PowerType::WEAPONGATE) {
    return;
  }
  // Thrown before the level is raised, so the shot that completes a level still yields a ring of
  // the old level.
  SpawnXpRing();
  const std::optional<float> target = TargetXP(gateLevel);
  // The drain counts against the target. With a target of 5 and shots 0.1 s apart, the fifth shot
  // reaches only 4.6 and the sixth 5.5, which is enough; the surplus 0.5 is lost in the reset
  // below.
  if (!target || currentTableValue < *target) {
    return;
  }
  // At the top level the clamp holds the level, but the charge still starts again from zero.
  gateLevel = std::clamp(Main::SaturatingAdd(gateLevel, 1), 0, kTopLevel);
  ShowLevelLabel();
  currentTableValue = 0.0f;
  if (platform::SceneObject* dial = circleTable.Get()) {
    // Zero charge means the identity rotation, so the dial is set there at once instead of easing
    // back from where it stood.
    dial->transform.SetRotation(platform::kIdentityRotation);
  }
}

void MultiplierGate::LetPlayerThrough() {
  Main::PlayFeedbackOrWarn("Rigid");
  if (Data.Type != PowerType::WEAPONGATE) {
    PlayerControllerSM& player =
        Main::Registered(PlayerControllerSM::instance, "player controller");
    player.SetValues(Data.Type == PowerType::RANGE ? "Fire RANGE" : "Fire RATE", value);
  }
  // Comes after the hand-over and applies to weapon gates too.
  SlideDown();
}

void MultiplierGate::SpawnXpRing() {
  if (xpRing == nullptr) {
    platform::LogWarning("Gate '{}' has no experience ring to throw", Owner().name);
    return;
  }
  // Pooled, so a gate's stream of rings allocates nothing once warm.
  const platform::Vec3 at = Owner().transform.Position() + kRingOffset;
  platform::ObjectPool* pool = GetWorld().FindService<platform::ObjectPool>();
  platform::SceneObject& ring = pool != nullptr
                                    ? pool->Spawn(xpRing, at, platform::kIdentityRotation)
                                    : GetWorld().Copy(*xpRing, at, platform::kIdentityRotation);
  if (StackElement* element = ring.FindComponent<StackElement>()) {
    // Set on each throw, because a ring taken from the pool may still carry the level of an
    // earlier use.
    element->xpValue = gateLevel;
  } else {
    platform::LogWarning("Gate '{}': its experience ring '{}' carries no StackElement",
                         Owner().name, ring.name);
  }
}

void MultiplierGate::ShowLevelLabel() {
  if (platform::TextLabel* label = currentLevelText.Get()) {
    label->text = LevelLabel(gateLevel);
  }
}

// The charge needed to leave `level`, or nothing if the level cannot be left. OnFrame asks every
// frame, so both warnings share one flag and a gate logs at most one of them. Missing game data is
// treated like a missing entry.
std::optional<float> MultiplierGate::TargetXP(int level) {
  const Main::GameData* data = Main::CORE::DATA.Get();
  const Main::WeaponThreshold threshold =
      data != nullptr
          ? Main::FindWeaponThreshold(data->weaponTargetXP, level)
          : Main::WeaponThreshold{.xp = std::nullopt, .gap = Main::ThresholdGap::NoEntry};
  if (threshold.gap == Main::ThresholdGap::NoEntry && !missingXpWarned_) {
    missingXpWarned_ = true;
    platform::LogWarning(
        "Gate '{}': {} no weaponTargetXP entry for level {}; that level cannot be left and its "
        "bar shows full",
        Owner().name, data == nullptr ? "no game data, so" : "the game data has", level);
  }
  if (threshold.gap == Main::ThresholdGap::Unreachable && !missingXpWarned_) {
    missingXpWarned_ = true;
    platform::LogWarning(
        "Gate '{}': weaponTargetXP[{}] is {}, which no charge can reach; that level cannot be "
        "left and its bar shows full",
        Owner().name, level, threshold.entry);
  }
  return threshold.xp;
}

bool MultiplierGate::OwnsCollider(const platform::Collider& collider) const {
  const platform::Transform& piece = collider.Owner().transform;
  if (piece.IsChildOf(Owner().transform)) {
    return true;
  }
  // Fallen planks have left the gate's hierarchy but are still its own.
  return std::any_of(woodens.begin(), woodens.end(), [&piece](const auto& plank) {
    const platform::SceneObject* object = plank.Get();
    return object != nullptr && piece.IsChildOf(object->transform);
  });
}

}  // namespace Korvane::Gameplay::Gate

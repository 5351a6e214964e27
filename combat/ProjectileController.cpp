#include "combat/ProjectileController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "combat/ShotTarget.h"
#include "combat/WeaponController.h"
#include "foundation/TransformPlus.h"
#include "main/FXManager.h"
#include "main/Registered.h"
#include "main/RequiredService.h"
#include "platform/core/MomentMask.h"
#include "platform/core/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/MeshRenderer.h"
#include "player/PlayerControllerSM.h"

namespace Korvane {

namespace {

using PlayerController::PlayerControllerSM;

constexpr platform::Vec3 kForward{0.0f, 0.0f, 1.0f};

PlayerControllerSM& Player() {
  return Main::Registered(PlayerControllerSM::instance, "player controller");
}

// Tunnels take shots only while the runner runs, not while it circles inside one.
bool PlayerIsRunning() {
  return Player().StateName() == std::optional<std::string_view>("Move");
}

}  // namespace

ProjectileController::ProjectileController() {
  // The late step is wanted only between a hit and the shot's return.
  SetMomentMask(0);
  // Made with the shot (a pool warms its shots up at the level's load), while its creation moment
  // waits for its first spawn: its first flight allocates nothing.
  activeCircles.reserve(kPieceCount);
  circlePieceStartPositionVectors.reserve(kPieceCount);
}

void ProjectileController::OnCreate() {
  RecordPieceStarts();
}

void ProjectileController::OnStart() {
  boxCollider = Owner().FindComponent<platform::BoxCollider>();
}

// The first non-empty recording wins. It has to happen before SetPiece moves anything, or the
// shifted positions would be taken as the built ones and the stack would start further forward on
// each reuse. With no pieces yet the record stays empty, so the next spawn tries again.
void ProjectileController::RecordPieceStarts() {
  if (!circlePieceStartPositionVectors.empty()) {
    return;
  }
  circlePieceStartPositionVectors.reserve(circlePieces.size());
  for (const auto& piece : circlePieces) {
    circlePieceStartPositionVectors.push_back(
        Main::Registered(piece, "ring piece").transform.LocalPosition());
  }
}

void ProjectileController::OnSpawned() {
  RecordPieceStarts();
  Main::Registered(projectileRB, "projectile rigid body").SetKinematic(false);
  Owner().tag = kLiveTag;
}

void ProjectileController::OnReturned() {
  activeCircles.clear();
  // A parking pool keeps its idle instances active, and with them their routines.
  StopRoutine(piecesCO_);
  destroyed_ = false;
  SetMomentMask(0);
  Main::Registered(projectileRB, "projectile rigid body").SetKinematic(true);
  // The piece list is public and may have changed size since the recording, so the loop stops at
  // the shorter of the two.
  const std::size_t recorded =
      std::min(circlePieces.size(), circlePieceStartPositionVectors.size());
  for (std::size_t i = 0; i < recorded; ++i) {
    if (platform::SceneObject* piece = circlePieces[i].Get()) {
      piece->SetActive(false);
      piece->transform.SetLocalPosition(circlePieceStartPositionVectors[i]);
    }
  }
}

void ProjectileController::SetProjectile(float range, float damage) {
  moveRange = range;
  Main::Registered(projectileRB, "projectile rigid body").SetVelocity(kForward * moveSpeed);
  Main::RequiredService<platform::ObjectPool>(GetWorld(), "object pool").Return(Owner(), moveRange);
  const PlayerControllerSM& player = Player();
  const WeaponController& weapon = Main::Registered(player.weaponCO, "weapon (weaponCO)");
  if (weapon.projectile != nullptr && weapon.projectile == player.runnerCircleProjectile) {
    piecesCO_ = StartRoutine(AdjustCirclePiecePosition(damage + 1.0f));
  }
}

platform::Routine ProjectileController::AdjustCirclePiecePosition(float damage) {
  // Truncation drops a partial piece, so 3.7 shows three. Zero, negative and NaN values fail the
  // loop test at once and show none.
  const double due = std::trunc(static_cast<double>(damage));
  for (std::int64_t i = 0; static_cast<double>(i) < due; ++i) {
    // Past the tenth piece the index stays at 9, so the last piece is moved again instead. A
    // damage of 12 steps it three times, leaving it 4.5 units ahead of its start.
    SetPiece(static_cast<int>(std::min<std::int64_t>(i, kPieceCount - 1)));
    co_await platform::WaitSeconds{kPieceInterval};
  }
}

// The step is added to the piece's current position, not to its recorded start, so repeated calls
// for one index accumulate until OnReturned puts the piece back. An index that is in range but has
// no piece in the list throws.
void ProjectileController::SetPiece(int index) {
  const int k = std::clamp(index, 0, kPieceCount - 1);
  if (static_cast<std::size_t>(k) >= circlePieces.size()) {
    throw std::out_of_range(fmt::format("'{}' has {} ring pieces; piece {} was asked for",
                                        Owner().name, circlePieces.size(), k));
  }
  platform::SceneObject& piece = Main::Registered(circlePieces[k], "ring piece");
  piece.SetActive(true);
  piece.transform.SetLocalPosition(piece.transform.LocalPosition() + kForward * kPieceStep);
  activeCircles.push_back(circlePieces[k]);
  AdjustProjectileCollider();
}

void ProjectileController::AdjustProjectileCollider() {
  // The first piece of a first flight comes inside the spawn's set-up, before the start step.
  if (!boxCollider) {
    boxCollider = Owner().FindComponent<platform::BoxCollider>();
  }
  const platform::Bounds bounds =
      Extentions::TransformPlus::GetBounds<platform::MeshRenderer>(Owner());
  platform::BoxCollider& collider = Main::Registered(boxCollider, "projectile box collider");
  // The bounds are in world space while the collider's centre is local to the shot, hence the
  // conversion.
  collider.SetCenter(Owner().transform.PointToLocal(bounds.center));
  // The world size taken as the local size, as the designers tuned it.
  collider.SetSize(bounds.size + platform::Vec3(0.0f, kColliderHeightMargin, 0.0f));
}

// Refits the collider after each removal, so it shrinks with the stack. The pieces are hidden but
// keep their shifted positions; OnReturned is what restores those.
void ProjectileController::ProjectileActiveSelf() {
  while (!activeCircles.empty()) {
    if (platform::SceneObject* piece = activeCircles.back().Get()) {
      piece->SetActive(false);
    }
    activeCircles.pop_back();
    AdjustProjectileCollider();
  }
}

void ProjectileController::DestroyProjectile() {
  if (destroyed_) {
    return;
  }
  destroyed_ = true;
  const platform::ObjectPool* pool = GetWorld().FindService<platform::ObjectPool>();
  if (pool == nullptr || !pool->IsPooled(Owner())) {
    GetWorld().Destroy(Owner());
    return;
  }
  // Turns on the late step, which the constructor and OnReturned keep off, so that OnLateFrame
  // runs this frame and hands the shot back.
  SetMomentMask(platform::kLateFrameMoment);
}

void ProjectileController::OnLateFrame() {
  // Only while destroyed: every physics step of the frame is over, so the shot has met all it
  // would have met before being removed at the end of the frame.
  Main::RequiredService<platform::ObjectPool>(GetWorld(), "object pool").Return(Owner());
}

void ProjectileController::OnTriggerBegin(platform::Collider& other) {
  platform::SceneObject& hit = other.Owner();
  if (HitTunnel(hit)) {
    return;
  }
  if (HitCircleDoor(hit)) {
    return;
  }
  HitScoringTarget(hit);
}

// Only the door rule is repeated while the contact lasts. Tunnels and scoring targets count on the
// first touch alone, otherwise one overlap would be charged on every step.
void ProjectileController::OnTriggerStay(platform::Collider& other) {
  HitCircleDoor(other.Owner());
}

bool ProjectileController::HitTunnel(platform::SceneObject& other) {
  if (!other.CompareTag("Tunnel") || !PlayerIsRunning()) {
    return false;
  }
  if (TunnelShotTarget* tunnel = other.FindComponentInAncestors<TunnelShotTarget>()) {
    tunnel->TakeShot(*this);
    Main::PlayFeedbackOrWarn("Soft");
  }
  DestroyProjectile();
  return true;
}

bool ProjectileController::HitCircleDoor(platform::SceneObject& other) {
  if (!other.CompareTag("CircleDoor")) {
    return false;
  }
  DestroyProjectile();
  return true;
}

bool ProjectileController::HitScoringTarget(platform::SceneObject& other) {
  ScoringShotTarget* target = other.FindComponent<ScoringShotTarget>();
  if (target == nullptr || !Owner().CompareTag(kLiveTag)) {
    return false;
  }
  Owner().tag = kSpentTag;
  DestroyProjectile();
  target->TakeShot(*this);
  Main::PlayFeedbackOrWarn("Soft");
  return true;
}

float ProjectileController::HitDamage() const {
  return Player().PowerPlusOne();
}

}  // namespace Korvane

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace Korvane {

// A pooled shot. Set up by the weapon right after its spawn, it flies straight ahead (world +z)
// for `moveRange` seconds and goes back to the pool, unless a hit ends its flight first: it
// feeds tunnels while the runner runs, knocks ring pieces off tunnel collectables and damages
// finish capsules (each a shot target, see ShotTarget.h). A shot of the runner's circle template
// also grows a stack of ring pieces, one per point of damage, with its collider fitted around them.
//
// A hit destroys the shot for the game's rules: from the end of that frame it is out of play
// for good. It is recycled through its pool rather than freed, so steady fire allocates
// nothing; a later spawn is a new shot, and nothing of the spent flight (its timed return, its
// pieces, its "Untagged" tag) carries over.
class ProjectileController : public platform::Component {
 public:
  static constexpr std::string_view kLiveTag = "Projectile";
  // A shot that has scored on a capsule scores nothing more.
  static constexpr std::string_view kSpentTag = "Untagged";
  static constexpr int kPieceCount = 10;
  static constexpr float kPieceStep = 1.5f;       // local z a shown piece moves on by
  static constexpr float kPieceInterval = 0.05f;  // seconds between two pieces
  static constexpr float kColliderHeightMargin = 0.5f;

  ProjectileController();

  // Ring pieces, children of the shot, hidden until shown; indices are clamped to 0..9.
  std::vector<platform::Ref<platform::SceneObject>> circlePieces;
  platform::Ref<platform::RigidBody> projectileRB;
  // Taken from the shot's own object when the component starts, or by a refit before that.
  platform::Ref<platform::BoxCollider> boxCollider;
  float moveSpeed = 0.0f;  // units per second
  float moveRange = 0.0f;  // seconds of flight
  // Pieces shown so far, in the order shown.
  std::vector<platform::Ref<platform::SceneObject>> activeCircles;
  // Each piece's local position as built (found at the creation, or the first spawn), by index.
  std::vector<platform::Vec3> circlePieceStartPositionVectors;

  // Launches the shot for `moveRange` seconds; `damage` is the runner's power.
  void SetProjectile(float moveRange, float damage);
  // Shows the pieces one by one, `damage` of them (truncated), the first at once.
  platform::Routine AdjustCirclePiecePosition(float damage);
  void SetPiece(int index);
  // Fits the box collider around the visible meshes of the shot.
  void AdjustProjectileCollider();
  // Hides every shown piece again, last first.
  void ProjectileActiveSelf();

  // Ends the flight as a hit does: the shot stays in play until the end of this frame's late
  // steps (so contacts of the same physics step still reach it), then goes back to its pool.
  // A shot that no pool made is destroyed at the end of the frame. Calling it again in the
  // same flight changes nothing.
  void DestroyProjectile();

  void OnCreate() override;
  void OnStart() override;
  void OnSpawned() override;
  void OnReturned() override;
  void OnTriggerBegin(platform::Collider& other) override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnLateFrame() override;

  // The damage a hit does: the runner's power + 1.
  float HitDamage() const;

 private:
  // The hit rules, in the order they are tried; each says whether it applied.
  bool HitTunnel(platform::SceneObject& other);
  bool HitCircleDoor(platform::SceneObject& other);
  // A score on a target found on `other` itself (a collectable or a finish capsule), once
  // per shot: the tag turns "Untagged", the shot is destroyed, the target takes it and "Soft"
  // plays.
  bool HitScoringTarget(platform::SceneObject& other);
  // Each piece's local position as built, once (at the creation, or the first spawn when the
  // pieces were given after it).
  void RecordPieceStarts();

  platform::RoutineHandle piecesCO_;
  bool destroyed_ = false;
};

}  // namespace Korvane

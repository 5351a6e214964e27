#pragma once

#include <vector>

#include "combat/ShotTarget.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Math.h"
#include "platform/physics/BoxCollider.h"

namespace Korvane {

// A tunnel the runner builds by shooting it: every projectile hit shows one more of
// `tunnelPiece` (in order), slides the shown pieces into place, and refits `myCollider` around
// the visible meshes.
class NarrowTunnel : public TunnelShotTarget {
 public:
  // Where a shown piece comes to rest in its parent, and how long it slides there.
  static constexpr platform::Vec3 kPiecePlace{0.0f, 0.0f, 1.5f};
  static constexpr float kSlideSeconds = 0.5f;

  int totalNumber = 0;
  std::vector<platform::Ref<platform::SceneObject>> tunnelPiece;  // their transforms
  platform::Ref<platform::BoxCollider> myCollider;

  // One projectile hit.
  void HitContanct();
  void TakeShot(const ProjectileController& shot) override;
  // Centres `myCollider` on the visible meshes: 1 wide, their height, their depth + 3.
  void AdjustProjectileCollider();

  // Hides the pieces beyond `totalNumber` and fits the collider to the ones shown.
  void OnStart() override;

 private:
  int PieceCount() const;
};

}  // namespace Korvane
